/*
 * Checks that the version file written for a pair of built packages is one the client can read,
 * and that updating it touches only what it should. The fixture builds an old and a new package,
 * and Options turns them into the writer's arguments. ClientEntry then reads the result through
 * the client's own parser, so the tests compare what a client would see. The refusal tests reuse
 * the fixture with parameters and require the file to be left unchanged.
 */
#include "tools/ContentBuilder/VersionEntry.h"
#include "Scripts/GameLaunch/PatchManager/VersionInfo.h"
#include "tests/support/Files.h"
#include "tests/tools/ContentBuilder/BuiltPair.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>

namespace fs = std::filesystem;

namespace buildertest {
namespace {

const Files kOld = {{"Code/main.txt", "version one"}};
const Files kNew = {{"Code/main.txt", "version two"}};

class VersionEntryTest : public ::testing::Test {
protected:
    // The order is old package, new package, version file, bundle id, app version. The bundle id
    // must match the one ClientEntry searches for.
    contentbuilder::VersionOptions Options(const std::string& appVersion = "1.2.0") const {
        return {pair.Old().string(), pair.New().string(), File().string(), "com.example.game", appVersion};
    }
    fs::path File() const { return pair.Cdn() / "version.json"; }

    // The entry as the client's version check reads it.
    VersionInfo ClientEntry() const {
        std::string error;
        const auto infos = VersionInfos::Parse(VersionInfos::CleanText(testsupport::ReadFile(File())), error);
        EXPECT_TRUE(infos) << error;
        const VersionInfo* info = infos ? infos->Find("com.example.game") : nullptr;
        EXPECT_NE(info, nullptr);
        return info ? *info : VersionInfo{};
    }

    // GoogleTest makes a new fixture object for each test, so the pair is built anew each time.
    // Tests check Built() first, since nothing after it means much without both packages.
    const BuiltPair pair{kOld, kNew, "1.0.0", "1.1.0"};
};

TEST_F(VersionEntryTest, WritesANewFileWhoseEntryTheClientReads) {
    ASSERT_TRUE(pair.Built()) << pair.Error();
    std::string error;
    const auto written = contentbuilder::WriteVersionEntry(Options(), error);
    ASSERT_TRUE(written) << error;
    // res takes the old package's version and latestRes the new one's.
    EXPECT_EQ(written->res, "1.0.0");
    EXPECT_EQ(written->latestRes, "1.1.0");
    const VersionInfo entry = ClientEntry();
    EXPECT_EQ(entry.version, "1.2.0");
    EXPECT_EQ(entry.res, "1.0.0");
    EXPECT_EQ(entry.latestRes, "1.1.0");
    // A new entry has no earlier rv to keep, so it gets the app version.
    EXPECT_EQ(entry.rv, "1.2.0");
    EXPECT_EQ(entry.appUrl, "");
    EXPECT_EQ(entry.server, 0);
}

TEST_F(VersionEntryTest, ReplacesTheAppsVersionsAndKeepsEverythingElse) {
    ASSERT_TRUE(pair.Built()) << pair.Error();
    // The same entry as the first one in the file below. An ordered_json compares its keys in
    // order as well, so the entry must come back with its keys unmoved.
    const nlohmann::ordered_json other = {
        {"bundleId", "com.other.app"}, {"version", "9.0.0"}, {"res", "3.0.0"}};
    const nlohmann::ordered_json before = nlohmann::ordered_json::parse(R"({
      "versions": [
        {"bundleId": "com.other.app", "version": "9.0.0", "res": "3.0.0"},
        {"bundleId": "com.example.game", "version": "1.1.0", "res": "0.9.0", "latestRes": "0.9.5",
         "appUrl": "https://store.example/game", "rv": "1.1.0", "server": 3, "note": "kept"}
      ],
      "comment": "kept too"
    })");
    testsupport::WriteFile(File(), before.dump());
    std::string error;
    ASSERT_TRUE(contentbuilder::WriteVersionEntry(Options(), error)) << error;
    const nlohmann::ordered_json after = nlohmann::ordered_json::parse(testsupport::ReadFile(File()));
    // Still two entries: the app's own one is updated in place, not added again.
    ASSERT_EQ(after.at("versions").size(), 2u);
    EXPECT_EQ(after.at("versions")[0], other);
    EXPECT_EQ(after.at("comment"), "kept too");
    EXPECT_EQ(after.at("versions")[1].at("note"), "kept");
    const VersionInfo entry = ClientEntry();
    EXPECT_EQ(entry.version, "1.2.0");
    EXPECT_EQ(entry.res, "1.0.0");
    EXPECT_EQ(entry.latestRes, "1.1.0");
    // version moved from 1.1.0 to 1.2.0, yet rv keeps the value the file already had; so do appUrl
    // and server.
    EXPECT_EQ(entry.rv, "1.1.0");
    EXPECT_EQ(entry.appUrl, "https://store.example/game");
    EXPECT_EQ(entry.server, 3);
}

struct BadVersionFile {
    std::string name;
    std::string content; // empty: no file
    std::string appVersion;
    std::string message;
};

void PrintTo(const BadVersionFile& bad, std::ostream* out) {
    *out << bad.name;
}

// The fixture is not itself parameterized, so WithParamInterface adds GetParam() for TEST_P while
// the pair and helpers are inherited.
class VersionEntryRefusalTest : public VersionEntryTest,
                                public ::testing::WithParamInterface<BadVersionFile> {};

TEST_P(VersionEntryRefusalTest, LeavesTheFileAsItWas) {
    ASSERT_TRUE(pair.Built()) << pair.Error();
    if (!GetParam().content.empty())
        testsupport::WriteFile(File(), GetParam().content);
    std::string error;
    EXPECT_FALSE(contentbuilder::WriteVersionEntry(Options(GetParam().appVersion), error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    // A refusal must neither create a file that was not there nor change a byte of one that was.
    if (GetParam().content.empty())
        EXPECT_FALSE(fs::exists(File()));
    else
        EXPECT_EQ(testsupport::ReadFile(File()), GetParam().content);
}

// NotJson is cut off in its list, NoList has an object where the list belongs, and the last case
// starts without a file, so only its app version can be at fault. The names are plain letters
// because they become test names.
INSTANTIATE_TEST_SUITE_P(Cases, VersionEntryRefusalTest,
                         ::testing::Values(BadVersionFile{"NotJson", "{\"versions\": [", "1.2.0", "not JSON"},
                                           BadVersionFile{"NoList", R"({"versions": {}})", "1.2.0",
                                                          "is not a version file"},
                                           BadVersionFile{"AppVersionNotDotted", "", "1.2.x",
                                                          "--app-version is not a dotted version"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace buildertest
