/*
 * Runs one complete update over HTTP and then restarts the package to show that it loads the new
 * content. The suite builds its content once, Configure serves it through nginx and points the
 * device at it, and the test drives the manager to its final event. It then compares events,
 * preferences and cache files with what the content says they should be. The restart comes after
 * those checks, because the loads that follow must read what the update left behind.
 */
#include "tests/Scripts/GameLaunch/PatchManager/PatchTestFixture.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/CacheInfo.h"
#include "Platform/Assets/FileDigest.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Preferences.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "tests/support/NginxServer.h"

namespace fs = std::filesystem;

namespace patchtest {
namespace {

// A whole update against a real nginx on loopback.
class EndToEndTest : public PatchManagerTest {
protected:
    static void SetUpTestSuite() {
        contentDir = new testsupport::TempDir();
        content = new PatchContent(contentDir->Path(), ContentOptions{4, 200000});
    }

    void Configure() override {
        if (!nginx) {
            // The version file goes into the host root before nginx starts serving it. If
            // Configure runs again within a test, the server stays up and just the two URLs are
            // set again.
            content->WriteVersionFile(
                VersionFile(engine::AppInfo::Current().identifier, "1.0.0", "1.0.0", kNewVersion));
            nginx = std::make_unique<testsupport::NginxServer>(content->HostRoot());
        }
        device->config.VersionInfoURL = {nginx->Url("/version")};
        device->config.ResURL = {nginx->Url("/res")};
    }
    void TearDown() override {
        // The base teardown comes first, so the server is still up while the base class takes down
        // what may be using it.
        PatchManagerTest::TearDown();
        nginx.reset();
    }

    std::unique_ptr<testsupport::NginxServer> nginx;
};

TEST_F(EndToEndTest, UpdateFillsTheCacheAndTheRestartLoadsTheNewContent) {
    ASSERT_TRUE(nginx->IsRunning()) << nginx->GetError();
    manager->StartUpdate();
    ASSERT_EQ(device->RunToEnd(), UpdateEvent::UpdateComplete) << manager->GetError();
    // The whole list is compared, so a stage that is skipped, repeated or out of order fails here.
    EXPECT_EQ(device->events,
              (std::vector<std::string>{"StartGetVersion", "StartUpdateRes", "StartUnzipRes", "MergeBundle",
                                        "CheckMd5", "MoveBundle", "UpdateComplete"}));
    EXPECT_TRUE(manager->GetError().empty());
    EXPECT_EQ(manager->GetUpdateProgress().sizeDownloaded,
              static_cast<int64_t>(fs::file_size(content->ArchivePath())));

    // Exactly the expected cache: merged and whole bundles, the raw file, their info files, the manifest.
    std::map<std::string, std::string> cache;
    // Snapshot paths are relative to the package folder. The unzip folder is left out here and
    // must be empty on its own, checked below.
    for (auto& [path, text] : Snapshot(device->PackageSandbox()))
        if (!path.starts_with(patch_texts::kUnzipFolderName))
            cache[path] = text;
    EXPECT_EQ(cache, content->ExpectedCache());
    EXPECT_TRUE(Snapshot(device->PackageSandbox() / std::string(patch_texts::kUnzipFolderName)).empty());
    // The default of -1 tells a key that was never stored from one reset to 0; just the latter
    // passes.
    for (const char* key : {patch_texts::kUnzipStageKey.data(), patch_texts::kMergeStageKey.data(),
                            patch_texts::kMd5StageKey.data(), patch_texts::kMoveStageKey.data()})
        EXPECT_EQ(engine::Preferences::GetInt(key, -1), 0) << key;

    // The restarted package serves the new version from the cache.
    ASSERT_TRUE(device->StartPackage());
    EXPECT_EQ(device->ResVersion(), kNewVersion);
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    for (const std::string& location : content->Locations()) {
        SCOPED_TRACE(location);
        // "intro" is the raw file of the content and is read through the raw-file call; the other
        // locations load as text assets.
        if (location == "intro") {
            auto raw = package->LoadRawFileSync(location);
            ASSERT_EQ(raw->Status(), assets::OperationStatus::Succeed) << raw->LastError();
            EXPECT_EQ(raw->GetRawFileText(), content->NewText(location));
            raw->Release();
            continue;
        }
        auto handle = package->LoadAssetSync(location);
        ASSERT_EQ(handle->Status(), assets::OperationStatus::Succeed) << handle->LastError();
        ASSERT_NE(handle->GetAsset<assets::TextAsset>(), nullptr);
        EXPECT_EQ(handle->GetAsset<assets::TextAsset>()->Text(), content->NewText(location));
        EXPECT_FALSE(package->IsNeedDownloadFromRemote(location));
        handle->Release();
    }

    // A check after the restart finds the content up to date.
    device->events.clear();
    manager->CheckUpdate();
    EXPECT_EQ(device->RunToEnd(), UpdateEvent::IsUptodate);
}

} // namespace
} // namespace patchtest
