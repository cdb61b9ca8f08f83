/*
 * Exercises folder listing, extension filtering, size counting, and the creation and deletion
 * helpers on one small tree. SetUp builds that tree before each test, with files at three depths,
 * mixed-case extensions, and links that lead to a folder outside the root. Expected lists are
 * written relative to the root and in order, so a change in listing order fails these tests as
 * well as a missing file.
 */
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "tests/Scripts/Common/Utility/GameUtility/FileFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class FolderTest : public FileFixture {
protected:
    // The files under root hold 1 to 5 bytes, while the linked file outside holds 1000, so a size
    // that wrongly includes a link target stands out at once.
    void SetUp() override {
        Write("root/a.png", "1");
        Write("root/b.PNG", "22");
        Write("root/c.jpg", "333");
        Write("root/sub/d.Png", "4444");
        Write("root/sub/deeper/e", "55555");
        Write("outside/big.bin", std::string(1000, 'x'));
        fs::create_directory_symlink(PathOf("outside"), PathOf("root/sub/link"));
        fs::create_symlink(PathOf("outside/big.bin"), PathOf("root/big.png"));
    }

    // Paths relative to root, for readable expectations.
    std::vector<std::string> Relative(const std::vector<std::string>& paths) const {
        // lexically_relative works on the path text without touching the disk, so a link shows up
        // under its own name and not as its target.
        std::vector<std::string> relative;
        for (const std::string& path : paths)
            relative.push_back(fs::path(path).lexically_relative(PathOf("root")).string());
        return relative;
    }
};

TEST_F(FolderTest, ExtensionListKeepsOrDropsByLowerCaseExtension) {
    struct Case {
        std::vector<std::string> extensions;
        bool exclude;
        std::vector<std::string> expected;
    };
    // The file's extension is lowered before the comparison but the list is taken as given, so
    // ".png" finds "b.PNG" while ".PNG" finds nothing. An empty entry matches files without an
    // extension, such as "e".
    const Case cases[] = {
        {{".png"}, false, {"a.png", "b.PNG", "big.png", "sub/d.Png"}},
        {{".png"}, true, {"c.jpg", "sub/deeper/e"}},
        {{".PNG"}, false, {}},
        {{".jpg", ""}, false, {"c.jpg", "sub/deeper/e"}},
    };
    for (const Case& c : cases) {
        auto files = GameUtility::GetSpecifyFilesInFolder(PathOf("root"), c.extensions, c.exclude);
        ASSERT_TRUE(files.has_value());
        EXPECT_EQ(Relative(*files), c.expected) << c.extensions[0] << " exclude " << c.exclude;
    }
}

TEST_F(FolderTest, AllFilesListsEveryDepthWithoutEnteringLinkedFolders) {
    EXPECT_THAT(Relative(*GameUtility::GetAllFilesInFolder(PathOf("root"))),
                ElementsAre("a.png", "b.PNG", "big.png", "c.jpg", "sub/d.Png", "sub/deeper/e"));
    // The explicit std::string selects the overload that takes a wildcard pattern instead of a
    // list of extensions.
    EXPECT_THAT(Relative(*GameUtility::GetSpecifyFilesInFolder(PathOf("root"), std::string("*.jpg"))),
                ElementsAre("c.jpg"));
    EXPECT_THAT(Relative(GameUtility::GetAllDirsInFolder(PathOf("root"))), ElementsAre("sub", "sub/deeper"));
}

TEST_F(FolderTest, ListingErrorsReachTheCaller) {
    // An empty path yields no list, whereas a path that does not exist raises an exception;
    // callers have to handle both.
    EXPECT_FALSE(GameUtility::GetAllFilesInFolder("").has_value());
    EXPECT_THROW(GameUtility::GetAllFilesInFolder(PathOf("missing")), fs::filesystem_error);
    EXPECT_THROW(GameUtility::GetAllDirsInFolder(PathOf("missing")), fs::filesystem_error);
    EXPECT_THROW(GameUtility::GetDirectorySize(PathOf("missing")), fs::filesystem_error);
}

TEST_F(FolderTest, FileExtensionIsLowerCaseWithItsDot) {
    // This differs from std::filesystem: ".bashrc" counts as all extension, where
    // path::extension() gives an empty one, and "name." gives nothing instead of a lone dot. A dot
    // in a folder name, as in "a.b/c", does not count.
    const std::pair<std::string, std::string> cases[] = {
        {"a/b.TXT", ".txt"}, {"x.tar.GZ", ".gz"}, {"a.b/c", ""}, {".bashrc", ".bashrc"},
        {"name.", ""},       {"noext", ""},       {"", ""},
    };
    for (const auto& [path, extension] : cases)
        EXPECT_EQ(GameUtility::GetFileExtension(path), extension) << path;
}

TEST_F(FolderTest, DirectorySizeCountsRegularFilesOnly) {
    // The sum is 15; neither the link to big.bin nor the linked folder adds its 1000 bytes.
    EXPECT_EQ(GameUtility::GetDirectorySize(PathOf("root")), 1 + 2 + 3 + 4 + 5);
    fs::create_directories(PathOf("empty"));
    EXPECT_EQ(GameUtility::GetDirectorySize(PathOf("empty")), 0);
}

TEST_F(FolderTest, DeleteDirectoryRemovesTheTreeAndMissingFoldersThrow) {
    GameUtility::DeleteDirectory(PathOf("root"));
    EXPECT_THAT(Entries(), ElementsAre("outside"));
    // The tree held links to this folder and this file, so its full size shows that the deletion
    // removed the links without following them.
    EXPECT_EQ(fs::file_size(PathOf("outside/big.bin")), 1000u);
    EXPECT_THROW(GameUtility::DeleteDirectory(PathOf("root")), fs::filesystem_error);
}

TEST_F(FolderTest, CreateHelpersMakeEveryMissingParent) {
    GameUtility::CheckFileAndCreateDirWhenNeeded(PathOf("p/q/file.txt"));
    EXPECT_TRUE(fs::is_directory(PathOf("p/q")));
    // The file variant makes the parent folders and leaves the last path component uncreated.
    EXPECT_FALSE(fs::exists(PathOf("p/q/file.txt")));
    GameUtility::CheckDirAndCreateWhenNeeded(PathOf("r/s"));
    EXPECT_TRUE(fs::is_directory(PathOf("r/s")));
    // Empty paths and, further down, deleting a file that does not exist must pass without an
    // exception, which would fail the test.
    GameUtility::CheckDirAndCreateWhenNeeded("");
    GameUtility::CheckFileAndCreateDirWhenNeeded("");
    GameUtility::DeleteFile(PathOf("root/a.png"));
    GameUtility::DeleteFile(PathOf("root/none"));
    EXPECT_FALSE(fs::exists(PathOf("root/a.png")));
    EXPECT_THAT(Entries("p/q"), IsEmpty());
}

} // namespace
