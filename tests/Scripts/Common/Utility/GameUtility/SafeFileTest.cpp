/*
 * Pins down the contract of the file operations that report failure by their return value. The
 * tests set up files, read-only modes and links, call one operation, and then check three things:
 * its result, what is on disk, and how many error lines were logged. Empty paths and missing
 * sources are quiet outcomes, while a real failure logs one line. Several tests also list the
 * folder afterwards, so that a leftover temporary file would be noticed.
 */
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "tests/Scripts/Common/Utility/GameUtility/FileFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SafeFileTest : public FileFixture {};

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST_F(SafeFileTest, WriteCreatesMissingFoldersAndWritesUtf8WithoutMark) {
    // The two bytes C3 A9 are the UTF-8 form of one accented letter; reading back exactly the same
    // bytes shows that no byte order mark was put in front.
    EXPECT_TRUE(GameUtility::SafeWriteAllText(PathOf("a/b/c.txt"), "h\xC3\xA9llo"));
    EXPECT_EQ(Read("a/b/c.txt"), "h\xC3\xA9llo");
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SafeFileTest, WriteTextReplacesInvalidBytes) {
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xFF escape. The byte FF cannot occur in UTF-8 and is stored as U+FFFD, the bytes EF BF BD.
    EXPECT_TRUE(GameUtility::SafeWriteAllText(PathOf("t.txt"), "a\xFF"
                                                               "b"));
    EXPECT_EQ(Read("t.txt"), "a\xEF\xBF\xBD"
                             "b");
}

TEST_F(SafeFileTest, WriteLinesEndsEveryLineWithLineFeed) {
    EXPECT_TRUE(GameUtility::SafeWriteAllLines(PathOf("l.txt"), {"one", "", "three"}));
    EXPECT_EQ(Read("l.txt"), "one\n\nthree\n");
}

TEST_F(SafeFileTest, WriteReplacesReadOnlyFileAndLeavesNoTemporaryFile) {
    Write("f.bin", "old");
    // The old file has no write permission, so opening it for writing as an ordinary user would
    // fail; the operation has to replace it all the same.
    fs::permissions(PathOf("f.bin"), fs::perms::owner_read);
    std::vector<uint8_t> bytes = Bytes("new");
    EXPECT_TRUE(GameUtility::SafeWriteAllBytes(PathOf("f.bin"), bytes));
    EXPECT_EQ(Read("f.bin"), "new");
    EXPECT_THAT(Entries(), ElementsAre("f.bin"));
}

TEST_F(SafeFileTest, EmptyPathsFailOrSucceedWithoutLogging) {
    std::vector<uint8_t> bytes = Bytes("x");
    // With an empty path there is nothing to write, read, copy or rename, so these report failure.
    // Deleting and clearing report success.
    EXPECT_FALSE(GameUtility::SafeWriteAllBytes("", bytes));
    EXPECT_FALSE(GameUtility::SafeWriteAllText("", "x"));
    EXPECT_FALSE(GameUtility::SafeReadAllBytes("").has_value());
    EXPECT_FALSE(GameUtility::SafeCopyFile("", PathOf("t")));
    EXPECT_FALSE(GameUtility::SafeRenameFile("", PathOf("t")));
    EXPECT_TRUE(GameUtility::SafeDeleteFile(""));
    EXPECT_TRUE(GameUtility::SafeDeleteDir(""));
    EXPECT_TRUE(GameUtility::SafeClearDir(""));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SafeFileTest, WriteFailureLogsOneLineWithItsFormat) {
    // A regular file stands where the parent folder is needed, so the folder cannot be created and
    // the write must fail.
    Write("blocker", "a file where a folder should be");
    EXPECT_FALSE(GameUtility::SafeWriteAllText(PathOf("blocker/x.txt"), "x"));
    ASSERT_EQ(Errors(), 1u);
    EXPECT_THAT(log.Lines()[0].message, HasSubstr("SafeWriteAllText"));
    EXPECT_THAT(log.Lines()[0].message, HasSubstr(PathOf("blocker/x.txt")));
}

TEST_F(SafeFileTest, ReadOfMissingFileOrFolderGivesNoneWithoutLogging) {
    fs::create_directories(PathOf("folder"));
    EXPECT_FALSE(GameUtility::SafeReadAllBytes(PathOf("missing")).has_value());
    EXPECT_FALSE(GameUtility::SafeReadAllText(PathOf("missing")).has_value());
    // A folder is treated like a missing file here: no lines and no log entry.
    EXPECT_FALSE(GameUtility::SafeReadAllLines(PathOf("folder")).has_value());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SafeFileTest, ReadLeavesTheFileModeAlone) {
    Write("r.txt", "content");
    // Unlike the writing operations, reading has no reason to touch permissions, so the mode must
    // be the same afterwards.
    fs::permissions(PathOf("r.txt"), fs::perms::owner_read | fs::perms::group_read);
    auto bytes = GameUtility::SafeReadAllBytes(PathOf("r.txt"));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "content");
    EXPECT_EQ(Mode("r.txt"), fs::perms::owner_read | fs::perms::group_read);
}

TEST_F(SafeFileTest, ReadTextDecodesByByteOrderMark) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The UTF-32 little-endian mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer
    // one has to be tested first; otherwise "A" would come out between zero characters. D83D DE00
    // is a surrogate pair that joins to U+1F600, four bytes in UTF-8. C0 and AF are each invalid
    // and give two replacement characters, while the cut-off sequence E2 82 gives one. Texts with
    // zero bytes need an explicit length, as the constructor would stop at the first zero.
    const Case cases[] = {
        {"plain \xC3\xA9", "plain \xC3\xA9"},
        {"\xEF\xBB\xBFmarked", "marked"},
        {std::string("\xFF\xFE"
                     "A\0\xE9\0",
                     6),
         "A\xC3\xA9"},
        {std::string("\xFE\xFF\0A\xD8\x3D\xDE\x00", 8), "A\xF0\x9F\x98\x80"},
        {std::string("\xFF\xFE\0\0"
                     "A\0\0\0",
                     8),
         "A"},
        {std::string("\0\0\xFE\xFF\0\0\0A", 8), "A"},
        {"bad \xC0\xAF end", "bad \xEF\xBF\xBD\xEF\xBF\xBD end"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        Write("t.txt", c.bytes);
        EXPECT_EQ(GameUtility::SafeReadAllText(PathOf("t.txt")), c.text) << c.text;
    }
}

TEST_F(SafeFileTest, ReadLinesSplitsAtEveryKindOfLineEnd) {
    // The pair \r\n ends "a" once, a lone \r ends "b", and the two line feeds after "c" enclose an
    // empty line. The final line feed ends "d" and does not open a sixth line.
    Write("l.txt", "a\r\nb\rc\n\nd\n");
    EXPECT_THAT(*GameUtility::SafeReadAllLines(PathOf("l.txt")), ElementsAre("a", "b", "c", "", "d"));
    // An empty file gives a list with no lines, which differs from the missing result for a file
    // that cannot be read.
    Write("l.txt", "");
    EXPECT_TRUE(GameUtility::SafeReadAllLines(PathOf("l.txt"))->empty());
}

TEST_F(SafeFileTest, CopyCreatesFolderAndReplacesReadOnlyTarget) {
    Write("src.txt", "fresh");
    Write("out/dst.txt", "stale");
    fs::permissions(PathOf("out/dst.txt"), fs::perms::owner_read);
    EXPECT_TRUE(GameUtility::SafeCopyFile(PathOf("src.txt"), PathOf("out/dst.txt")));
    EXPECT_EQ(Read("out/dst.txt"), "fresh");
    EXPECT_TRUE(GameUtility::SafeCopyFile(PathOf("src.txt"), PathOf("new/deeper/dst.txt")));
    EXPECT_EQ(Read("new/deeper/dst.txt"), "fresh");
    EXPECT_EQ(Read("src.txt"), "fresh");
}

TEST_F(SafeFileTest, CopyOfMissingSourceFailsWithoutLogging) {
    Write("dst.txt", "kept");
    // A missing source must be noticed before the target is touched, so the old content stays.
    EXPECT_FALSE(GameUtility::SafeCopyFile(PathOf("missing"), PathOf("dst.txt")));
    EXPECT_EQ(Read("dst.txt"), "kept");
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SafeFileTest, CopyThatFailsWhileReadingKeepsTheOldTarget) {
    // Reading a process's memory file from offset 0 fails after the open succeeded.
    Write("dst.txt", "kept");
    EXPECT_FALSE(GameUtility::SafeCopyFile("/proc/self/mem", PathOf("dst.txt")));
    EXPECT_EQ(Read("dst.txt"), "kept");
    // The listing shows that the partly made copy was removed as well.
    EXPECT_THAT(Entries(), ElementsAre("dst.txt"));
    // In contrast to a missing source, a source that opens but cannot be read is logged.
    ASSERT_EQ(Errors(), 1u);
    EXPECT_THAT(log.Lines()[0].message, HasSubstr("SafeCopyFile"));
}

TEST_F(SafeFileTest, CopyOntoAFolderFailsAndKeepsIt) {
    Write("src.txt", "x");
    Write("dst/inside.txt", "kept");
    EXPECT_FALSE(GameUtility::SafeCopyFile(PathOf("src.txt"), PathOf("dst")));
    EXPECT_EQ(Read("dst/inside.txt"), "kept");
    EXPECT_THAT(Entries(), ElementsAre("dst", "src.txt"));
}

TEST_F(SafeFileTest, RenameMovesOverExistingTarget) {
    Write("a.txt", "moved");
    Write("b.txt", "replaced");
    fs::permissions(PathOf("a.txt"), fs::perms::owner_read);
    EXPECT_TRUE(GameUtility::SafeRenameFile(PathOf("a.txt"), PathOf("b.txt")));
    EXPECT_EQ(Read("b.txt"), "moved");
    EXPECT_THAT(Entries(), ElementsAre("b.txt"));
    // The source was read-only when it was moved, yet the owner can write the result. The rename
    // does not preserve the source's mode.
    EXPECT_TRUE((Mode("b.txt") & fs::perms::owner_write) != fs::perms::none);
}

TEST_F(SafeFileTest, RenameOfMissingSourceSucceedsAndChangesNothing) {
    Write("b.txt", "untouched");
    // A missing source counts as success here, while SafeCopyFile returns false for it; the
    // existing target is kept in both cases.
    EXPECT_TRUE(GameUtility::SafeRenameFile(PathOf("missing"), PathOf("b.txt")));
    EXPECT_EQ(Read("b.txt"), "untouched");
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SafeFileTest, RenameThatFailsKeepsSourceAndTarget) {
    Write("a.txt", "source");
    Write("dst/inside.txt", "kept");
    // A file cannot take the place of a folder that has content. The failed move must leave both
    // sides as they were.
    EXPECT_FALSE(GameUtility::SafeRenameFile(PathOf("a.txt"), PathOf("dst")));
    EXPECT_EQ(Read("a.txt"), "source");
    EXPECT_EQ(Read("dst/inside.txt"), "kept");
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(SafeFileTest, RenameToItselfKeepsTheFile) {
    Write("a.txt", "same");
    // Removing the target before the move would destroy the source here, since both paths name the
    // same file.
    EXPECT_TRUE(GameUtility::SafeRenameFile(PathOf("a.txt"), PathOf("a.txt")));
    EXPECT_EQ(Read("a.txt"), "same");
}

TEST_F(SafeFileTest, DeleteFileRemovesLinksNotTheirTargets) {
    Write("target.txt", "kept");
    fs::create_symlink(PathOf("target.txt"), PathOf("link"));
    fs::permissions(PathOf("target.txt"), fs::perms::owner_read);
    EXPECT_TRUE(GameUtility::SafeDeleteFile(PathOf("link")));
    EXPECT_THAT(Entries(), ElementsAre("target.txt"));
    // Changing permissions through a link normally affects its target, so the unchanged mode shows
    // that deleting the link left the target alone.
    EXPECT_EQ(Mode("target.txt"), fs::perms::owner_read);
    EXPECT_TRUE(GameUtility::SafeDeleteFile(PathOf("target.txt")));
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(GameUtility::SafeDeleteFile(PathOf("missing")));
}

TEST_F(SafeFileTest, DeleteFileLeavesFolders) {
    Write("folder/x.txt", "kept");
    // The result is true although the folder stays, so success does not prove that nothing exists
    // at the path.
    EXPECT_TRUE(GameUtility::SafeDeleteFile(PathOf("folder")));
    EXPECT_EQ(Read("folder/x.txt"), "kept");
}

TEST_F(SafeFileTest, DeleteDirNeverFollowsLinks) {
    Write("outside/keep.txt", "kept");
    Write("outside/deep/keep.txt", "kept");
    Write("victim/a.txt", "a");
    Write("victim/sub/b.txt", "b");
    // One link to a folder sits deep in the tree and one to a file at its top, so a recursive
    // deletion that followed either would destroy something in "outside".
    fs::create_directory_symlink(PathOf("outside"), PathOf("victim/sub/folderLink"));
    fs::create_symlink(PathOf("outside/keep.txt"), PathOf("victim/fileLink"));
    fs::permissions(PathOf("victim/a.txt"), fs::perms::owner_read);
    EXPECT_TRUE(GameUtility::SafeDeleteDir(PathOf("victim")));
    EXPECT_THAT(Entries(), ElementsAre("outside"));
    EXPECT_EQ(Read("outside/keep.txt"), "kept");
    EXPECT_EQ(Read("outside/deep/keep.txt"), "kept");
    EXPECT_TRUE(GameUtility::SafeDeleteDir(PathOf("missing")));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SafeFileTest, DeleteDirGivenALinkRemovesOnlyTheLink) {
    Write("outside/keep.txt", "kept");
    fs::create_directory_symlink(PathOf("outside"), PathOf("link"));
    // Here the path passed in is itself a link, which must be removed as a link and not opened as
    // a folder.
    EXPECT_TRUE(GameUtility::SafeDeleteDir(PathOf("link")));
    EXPECT_THAT(Entries(), ElementsAre("outside"));
    EXPECT_EQ(Read("outside/keep.txt"), "kept");
}

TEST_F(SafeFileTest, ClearDirLeavesAnEmptyFolder) {
    // The folder does not exist yet; clearing it creates it.
    EXPECT_TRUE(GameUtility::SafeClearDir(PathOf("fresh")));
    EXPECT_TRUE(fs::is_directory(PathOf("fresh")));
    Write("full/a.txt", "a");
    Write("full/sub/b.txt", "b");
    EXPECT_TRUE(GameUtility::SafeClearDir(PathOf("full")));
    // Entries throws when the folder is missing, so this also checks that the folder itself
    // survived.
    EXPECT_TRUE(Entries("full").empty());
}

TEST_F(SafeFileTest, ClearDirOverAFileFailsWithOneLine) {
    Write("file", "x");
    EXPECT_FALSE(GameUtility::SafeClearDir(PathOf("file")));
    EXPECT_EQ(Errors(), 1u);
}

} // namespace
