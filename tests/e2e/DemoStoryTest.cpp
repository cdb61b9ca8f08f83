#include "tests/e2e/DemoContent.h"
#include "tests/support/NginxServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The story of a first run, in the order it is told.
const std::vector<std::string> kUpdateStory = {
    "game scripts of version 1 started (resource version 1.0.0",
    "checking the version file (local resource version 1.0.0)",
    "downloading the patch to resource version 2.0.0",
    "stage: unzip",
    "stage: merge",
    "stage: MD5 check",
    "stage: move into the cache",
    "update complete: restarting on the new content",
    "game scripts of version 2 started (resource version 2.0.0, balance table 2)",
    "the content is up to date (resource version 2.0.0)",
    "message MN_GOLD_EARNED: 120 gold from the castle",
    "message MN_GOLD_EARNED: 35 gold from the mine",
    "the advisor asks for the treasury: 405 gold",
    "playing the sound Click",
    "the sound Click finished; the day is over with 405 gold",
    "gameclient: the game ended after",
};

// The story of a run on content that is up to date already.
const std::vector<std::string> kUpToDateStory = {
    "game scripts of version 2 started (resource version 2.0.0, balance table 2)",
    "the content is up to date (resource version 2.0.0)",
    "the sound Click finished; the day is over with 405 gold",
    "gameclient: the game ended after",
};

// The cache entries that the update must have made: every file of version 2 that version 1 does not ship.
std::vector<fs::path> ExpectedCacheEntries(const DemoContent& content, const fs::path& sandbox) {
    std::ifstream in(content.Cdn() / "Android" / "Bundles" / "PackageManifest_DefaultPackage.json");
    const nlohmann::json manifest = nlohmann::json::parse(in);
    EXPECT_EQ(manifest.at("version"), "2.0.0");
    std::vector<fs::path> entries;
    for (const nlohmann::json& bundle : manifest.at("bundles")) {
        const std::string hash = bundle.at("hash");
        const std::string fileName = bundle.at("fileName");
        if (fs::exists(content.Version1() / "StreamingAssets" / "DefaultPackage" / fileName))
            continue;
        const bool raw = bundle.at("raw");
        const fs::path folder =
            sandbox / (raw ? "CacheRawFiles" : "CacheBundleFiles") / hash.substr(0, 2) / hash;
        entries.push_back(folder /
                          ("__data" + (raw ? fs::path(fileName).extension().string() : std::string())));
        entries.push_back(folder / "__info");
    }
    return entries;
}

class DemoStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content.Built()) << content.BuildOutput();
        contentBefore = StateOf(content.Version1());
        cdnBefore = StateOf(content.Cdn());
    }

    // Nothing but the data folder changed.
    void ExpectOnlyDataWritten(const ClientRun& client) {
        EXPECT_EQ(StateOf(content.Version1()), contentBefore);
        EXPECT_EQ(StateOf(content.Cdn()), cdnBefore);
        EXPECT_TRUE(client.WorkingFolderFiles().empty());
    }

    const DemoContent& content = DemoContent::Shared();
    FolderState contentBefore;
    FolderState cdnBefore;
};

TEST_F(DemoStoryTest, EmbeddedCdnUpdatesRestartsAndPlaysThenASecondRunIsUpToDate) {
    ClientRun client;
    const std::vector<std::string> arguments{"--content", content.Version1().string(), "--serve",
                                             content.Cdn().string()};
    const ProgramRun first = client.Run(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    ExpectStory(first, kUpdateStory);
    // The runner's progress line, with the archive's full length at the end.
    EXPECT_TRUE(first.Contains("gameclient: download 0 B / 3.5 KiB")) << first.output;
    EXPECT_TRUE(first.Contains("gameclient: download 3.5 KiB / 3.5 KiB ended")) << first.output;
    // The cache holds the merged script bundle, the replaced bundle and the new raw file, beside the new
    // manifest.
    const fs::path sandbox = client.DataFolder() / "Sandbox" / "DefaultPackage";
    const std::vector<fs::path> entries = ExpectedCacheEntries(content, sandbox);
    EXPECT_EQ(entries.size(), 6u);
    for (const fs::path& entry : entries)
        EXPECT_TRUE(fs::is_regular_file(entry)) << entry;
    EXPECT_TRUE(fs::is_regular_file(sandbox / "ManifestFiles" / "PackageManifest_DefaultPackage.json"));
    ExpectOnlyDataWritten(client);

    const ProgramRun second = client.Run(arguments);
    ASSERT_EQ(second.status, 0) << second.output;
    ExpectStory(second, kUpToDateStory);
    EXPECT_FALSE(second.Contains("downloading the patch")) << second.output;
    EXPECT_FALSE(second.Contains("game scripts of version 1")) << second.output;
    ExpectOnlyDataWritten(client);
}

TEST_F(DemoStoryTest, NginxCdnServesTheSameUpdate) {
    testsupport::NginxServer nginx(content.Cdn());
    if (!nginx.IsRunning())
        GTEST_SKIP() << "nginx: " << nginx.GetError();
    ClientRun client;
    const std::string url = nginx.Url("");
    const ProgramRun run =
        client.Run({"--content", content.Version1().string(), "--version-url", url, "--resource-url", url});
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectStory(run, kUpdateStory);
    bool archiveFetched = false;
    for (const testsupport::NginxLogEntry& entry : nginx.AccessLog())
        archiveFetched |=
            entry.method == "GET" && entry.uri.ends_with("patch_1.0.0_2.0.0.zip") && entry.status < 300;
    EXPECT_TRUE(archiveFetched);
    ExpectOnlyDataWritten(client);
}

} // namespace
