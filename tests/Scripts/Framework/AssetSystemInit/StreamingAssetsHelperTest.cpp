/*
 * Checks how the text of the built-in file list becomes a set of names and how lookups answer from
 * that set. A table of texts goes straight to the parser, while the fixture-based tests use,
 * replace or remove the list in the prepared package and then ask by file name. The first lookup
 * of a test settles the list for the later ones, so it has to be in place before anything is
 * asked. The delivery query at the end needs no package at all.
 */
#include "tests/Scripts/Framework/AssetSystemInit/StartupFixture.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/DecryptionServices.h"
#include "Platform/Web/FileUrl.h"
#include "Scripts/Framework/AssetSystem/DefaultDeliveryQueryServices.h"
#include "Scripts/Framework/AssetSystem/GameBuildinQueryServices.h"
#include "Scripts/Framework/AssetSystem/StreamingAssetsHelper.h"

#include <fstream>
#include <ostream>
#include <set>
#include <string>

namespace {

struct ListCase {
    const char* name;
    std::string text;
    std::set<std::string> names;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class FileListParsing : public testing::TestWithParam<ListCase> {};

TEST_P(FileListParsing, GivesOneNameALine) {
    // Compared as a set, so neither the order of the parsed names nor a repeated one makes a
    // difference.
    const auto parsed = StreamingAssetsHelper::ParseFileList(GetParam().text);
    EXPECT_EQ(std::set<std::string>(parsed.begin(), parsed.end()), GetParam().names);
}

// A line of only spaces or tabs gives no name. A carriage return belongs to the line end only
// right before the line feed, so "a\rb\n" stays one name with the return inside.
INSTANTIATE_TEST_SUITE_P(
    Table, FileListParsing,
    testing::Values(ListCase{"Empty", "", {}},
                    ListCase{"LineFeeds", "a.bundle\nb.bundle\n", {"a.bundle", "b.bundle"}},
                    ListCase{"NoFinalLineEnd", "a.bundle\nb.bundle", {"a.bundle", "b.bundle"}},
                    ListCase{"Crlf", "a.bundle\r\nb.bundle\r\n", {"a.bundle", "b.bundle"}},
                    ListCase{
                        "BlankLines", "\n\na.bundle\n\r\n  \r\n\t\nb.bundle\n\n", {"a.bundle", "b.bundle"}},
                    ListCase{"OnlyBlank", "\r\n\n \n", {}},
                    ListCase{"Duplicates", "a.bundle\na.bundle\r\n", {"a.bundle"}},
                    ListCase{"InnerCarriageReturnKept", "a\rb\n", {"a\rb"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

class BuiltinList : public StartupTest {
protected:
    void WriteList(const std::string& text) {
        // Binary mode keeps "\r\n" as written on every platform. The temporary stream closes at
        // the end of the statement, so the text is on disk before a lookup follows.
        std::ofstream(BuiltinFolder() / assets::texts::BuiltinFileListName,
                      std::ios::binary | std::ios::trunc)
            << text;
    }
};

TEST_F(BuiltinList, AnswersExactNamesForAnyPackageAndReadsTheListOnce) {
    WriteList("abc.bundle\r\n\r\nDef.bundle\r\n");
    GameBuildinQueryServices query;
    EXPECT_TRUE(query.QueryStreamingAssets("DefaultPackage", "abc.bundle"));
    EXPECT_TRUE(StreamingAssetsHelper::FileExists("OtherPackage", "Def.bundle"));
    // Case counts even where the file system would ignore it, since the answer comes from the
    // names in the list.
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", "ABC.bundle"));
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", "def.bundle"));
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", ""));
    // Three line ends but two files: the blank line is not counted.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Built-in file list: 2 files"));

    // The new list replaces the old one on disk, yet the answers still come from the first read.
    WriteList("later.bundle\n");
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", "later.bundle"));
    EXPECT_TRUE(StreamingAssetsHelper::FileExists("DefaultPackage", "abc.bundle"));
}

TEST_F(BuiltinList, AMissingListCountsNothingAsBuiltInAndIsNotReadAgain) {
    std::filesystem::remove(BuiltinFolder() / assets::texts::BuiltinFileListName);
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", FileNameOf("Game/main")));
    // The failed read is remembered as an empty list, so a list that turns up later changes
    // nothing.
    WriteList(FileNameOf("Game/main") + "\n");
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", FileNameOf("Game/main")));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(BuiltinList, AListOutsideTheWebLayersBuiltInFolderIsNotRead) {
    // The builder's list still lies in the fixture's folder; only the place where the web layer
    // looks has moved.
    web::SetBuiltinFolder(dir / "elsewhere");
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", FileNameOf("Game/main")));
}

TEST_F(BuiltinList, TheBuildersListNamesTheBuiltInBundlesOnly) {
    EXPECT_TRUE(StreamingAssetsHelper::FileExists("DefaultPackage", FileNameOf("Game/main")));
    // The manifest knows this bundle, which is how its file name is found, but the list leaves it
    // out.
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", FileNameOf("late")));
}

TEST(DeliveryQuery, NoFileIsDeliveredAndItsInfoIsNotImplemented) {
    DefaultDeliveryQueryServices delivery;
    EXPECT_FALSE(delivery.QueryDeliveryFiles("DefaultPackage", "abc.bundle"));
    EXPECT_FALSE(delivery.QueryDeliveryFiles("", ""));
    EXPECT_THROW(delivery.GetDeliveryFileInfo("DefaultPackage", "abc.bundle"), assets::NotImplementedError);
}

} // namespace
