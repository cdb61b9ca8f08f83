#include "tests/e2e/DemoContent.h"
#include "tests/e2e/DemoDayStory.h"
#include "tests/support/NginxServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The day in version 2: the treasury, then the world map, the territories, the figure, the town and the
// cut-scene, then the end of the run.
std::vector<std::string> DayStory() {
    std::vector<std::string> story = {
        "message MN_GOLD_EARNED: 120 gold from the castle",
        "message MN_GOLD_EARNED: 35 gold from the mine",
        "the advisor asks for the treasury: 405 gold",
        "playing the sound Click",
        "the sound Click finished; the treasury closes with 405 gold",
    };
    const fs::path sources = DemoContent::Sources();
    for (const auto& part : {WorldMapStory(sources), TerritoryStory(), FigureStory(sources),
                             TownStory(sources), CutsceneStory(sources)})
        story.insert(story.end(), part.begin(), part.end());
    story.insert(story.end(), {"the day is over", "gameclient: the game ended after"});
    return story;
}

// The story of a first run, in the order it is told.
std::vector<std::string> UpdateStory() {
    std::vector<std::string> story = {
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
    };
    const std::vector<std::string> day = DayStory();
    story.insert(story.end(), day.begin(), day.end());
    return story;
}

// The story of a run on content that is up to date already.
std::vector<std::string> UpToDateStory() {
    std::vector<std::string> story = {
        "game scripts of version 2 started (resource version 2.0.0, balance table 2)",
        "the content is up to date (resource version 2.0.0)",
    };
    const std::vector<std::string> day = DayStory();
    story.insert(story.end(), day.begin(), day.end());
    return story;
}

// The patch archive's length as the runner's progress line shows it.
std::string ArchiveKiB(const DemoContent& content) {
    const auto bytes = fs::file_size(content.Cdn() / "Android" / "2.0.0" / "patch_1.0.0_2.0.0.zip");
    return fmt::format("{:.1f} KiB", static_cast<double>(bytes) / 1024.0);
}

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
    // A script error anywhere in the story ends the run at once instead of leaving it waiting.
    const std::vector<std::string> arguments{"--content", content.Version1().string(), "--serve",
                                             content.Cdn().string(), "--fail-on-script-error"};
    const ProgramRun first = client.Run(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    ExpectStory(first, UpdateStory());
    // The runner's progress line, with the archive's full length at the end.
    const std::string archive = ArchiveKiB(content);
    EXPECT_TRUE(first.Contains("gameclient: download 0 B / " + archive)) << first.output;
    EXPECT_TRUE(first.Contains("gameclient: download " + archive + " / " + archive + " ended"))
        << first.output;
    // The cache holds the merged script bundle, the replaced bundle, the new raw file and the new bundles
    // (the map, its two tables, the baked animation, the templates of the camera, the territory overlay, the
    // town, its townsfolk and the cut-scene, the overlay's shaders and two materials, the townsfolk's
    // animator, the cut-scene's timeline and UI package), beside the new manifest.
    const fs::path sandbox = client.DataFolder() / "Sandbox" / "DefaultPackage";
    const std::vector<fs::path> entries = ExpectedCacheEntries(content, sandbox);
    EXPECT_EQ(entries.size(), 42u);
    for (const fs::path& entry : entries)
        EXPECT_TRUE(fs::is_regular_file(entry)) << entry;
    EXPECT_TRUE(fs::is_regular_file(sandbox / "ManifestFiles" / "PackageManifest_DefaultPackage.json"));
    ExpectOnlyDataWritten(client);

    const ProgramRun second = client.Run(arguments);
    ASSERT_EQ(second.status, 0) << second.output;
    ExpectStory(second, UpToDateStory());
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
    const ProgramRun run = client.Run({"--content", content.Version1().string(), "--version-url", url,
                                       "--resource-url", url, "--fail-on-script-error"});
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectStory(run, UpdateStory());
    bool archiveFetched = false;
    for (const testsupport::NginxLogEntry& entry : nginx.AccessLog())
        archiveFetched |=
            entry.method == "GET" && entry.uri.ends_with("patch_1.0.0_2.0.0.zip") && entry.status < 300;
    EXPECT_TRUE(archiveFetched);
    ExpectOnlyDataWritten(client);
}

} // namespace
