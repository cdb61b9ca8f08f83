/*
 * Checks how the patch manager picks up interrupted work and how its caches are wiped. Tests lay
 * out files and saved stage flags as a killed launch would leave them, call StartUpdate, and
 * compare the event log, the flags and the sandbox afterwards. A loopback server counts requests,
 * which shows whether a resume went without a version check. Other tests destroy the manager in
 * the middle of a stage or call the wipe directly.
 */
#include "tests/Scripts/GameLaunch/PatchManager/PatchTestFixture.h"

#include "Platform/Application/Application.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Scripts/Common/Utility/ZipUtil.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "tests/Scripts/Common/Zip/ArchiveBuilder.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RandomBytes.h"

#include <chrono>

namespace fs = std::filesystem;

namespace patchtest {
namespace {

// The default of -1 tells a key that was never written from a stored 0, so a check for 0 also
// proves that the flag was written.
int Flag(std::string_view key) {
    return engine::Preferences::GetInt(std::string(key), -1);
}

void SetFlag(std::string_view key, int value) {
    engine::Preferences::SetInt(std::string(key), value);
}

class ResumeAndWipeTest : public PatchManagerTest {
protected:
    // Runs at the end of FreshDevice, when the package has started but StartUpdate has not been
    // called.
    void Configure() override {
        device->config.VersionInfoURL = {server.Url("/v")};
        device->config.ResURL = {server.Url("/res")};
        // The server offers the version the device already has, so a fresh check ends in
        // IsUptodate and can't be mistaken for a resumed update.
        server.Serve("/v/version.json",
                     VersionFile(engine::AppInfo::Current().identifier, "1.0.0", "1.0.0", "1.0.0"));
        // As an earlier launch of this build would have left it.
        engine::Preferences::SetString(std::string(patch_texts::kBuildGUIDKey),
                                       engine::Application::GetBuildGUID());
    }
    fs::path Archive() const { return device->PackageSandbox() / content->ArchiveName(); }
    fs::path Unzip() const { return device->PackageSandbox() / std::string(patch_texts::kUnzipFolderName); }
    // A launch that was killed during unzipping, with the archive kept.
    void LeaveUnzipStage() {
        // Sets up what the resume relies on: the archive in the package sandbox, its saved name,
        // the target version and the unzip flag. Call it while no archive is there, because
        // copy_file fails on an existing target.
        fs::create_directories(Archive().parent_path());
        fs::copy_file(content->ArchivePath(), Archive());
        engine::Preferences::SetString(std::string(patch_texts::kPatchFileNameKey), content->ArchiveName());
        engine::Preferences::SetString(std::string(patch_texts::kTargetVersionKey), kNewVersion);
        SetFlag(patch_texts::kUnzipStageKey, 1);
    }

    // Built with the fixture and so before SetUp, which lets Configure ask for its URLs. The test
    // framework makes a new fixture for each test, so the request count starts at zero.
    testsupport::LoopbackServer server;
};

// Zero requests and StartUnzipRes as the first event show that the resume worked from the disk
// alone.
TEST_F(ResumeAndWipeTest, AKeptArchiveResumesWithUnzippingAndCompletes) {
    LeaveUnzipStage();
    manager->StartUpdate();
    EXPECT_EQ(device->RunToEnd(), UpdateEvent::UpdateComplete) << manager->GetError();
    EXPECT_EQ(device->events.front(), "StartUnzipRes");
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(fs::exists(Archive()));
    // The running package was started at the old version; it is created again to load what the
    // update stored.
    ASSERT_TRUE(device->StartPackage());
    EXPECT_EQ(device->ResVersion(), kNewVersion);
}

// The flag alone is not enough to resume: with the archive gone, the flag is cleared and the flow
// starts with the version check.
TEST_F(ResumeAndWipeTest, WithoutTheArchiveAFreshCheckRuns) {
    LeaveUnzipStage();
    fs::remove(Archive());
    manager->StartUpdate();
    EXPECT_EQ(device->RunToEnd(), UpdateEvent::IsUptodate);
    EXPECT_EQ(device->events.front(), "StartGetVersion");
    EXPECT_EQ(Flag(patch_texts::kUnzipStageKey), 0);
}

TEST_F(ResumeAndWipeTest, AnInterruptedMergeRunsAgainWithoutAVersionCheck) {
    std::atomic<float> progress{0.0f};
    // Unpacks straight into the work folder, as a finished unzip stage would. The archive is never
    // put into the sandbox, so the merge has to manage with the unpacked files.
    ZipUtil::DecompressToDirectory(content->ArchivePath().string(), Unzip().string(), progress, UINT64_MAX);
    engine::Preferences::SetString(std::string(patch_texts::kTargetVersionKey), kNewVersion);
    SetFlag(patch_texts::kMergeStageKey, 1);
    manager->StartUpdate();
    EXPECT_EQ(device->RunToEnd(), UpdateEvent::UpdateComplete) << manager->GetError();
    // Comparing the whole log also rules out an extra event, such as a version check before the
    // merge.
    EXPECT_EQ(device->events,
              (std::vector<std::string>{"MergeBundle", "CheckMd5", "MoveBundle", "UpdateComplete"}));
    EXPECT_EQ(server.RequestCount(), 0u);
    ASSERT_TRUE(device->StartPackage());
    EXPECT_EQ(device->ResVersion(), kNewVersion);
}

// The app ended after the move's last file but before its end was seen: the flag is still set.
TEST_F(ResumeAndWipeTest, AMoveThatHadMovedEverythingCompletesWhenResumed) {
    LeaveUnzipStage();
    manager->StartUpdate();
    ASSERT_EQ(device->RunToEnd(), UpdateEvent::UpdateComplete) << manager->GetError();
    // The update is complete, so raising the flag again describes a move with nothing left to do.
    SetFlag(patch_texts::kMoveStageKey, 1);
    // This destroys the manager, so the fixture's manager pointer must not be used below; Instance
    // is asked again and the event callback has to be installed anew.
    engine::World::Reset();
    ASSERT_TRUE(device->StartPackage());
    device->events.clear();
    PatchManager::Instance()->OnUpdateEvent = [this](const std::string& name) {
        device->events.push_back(name);
    };
    PatchManager::Instance()->StartUpdate();
    EXPECT_EQ(device->RunToEnd(), UpdateEvent::UpdateComplete) << PatchManager::Instance()->GetError();
    EXPECT_EQ(Flag(patch_texts::kMoveStageKey), 0);
    EXPECT_EQ(device->ResVersion(), kNewVersion);
}

TEST_F(ResumeAndWipeTest, ANewBuildDiscardsThePatchWork) {
    LeaveUnzipStage();
    // Differs from the build id that Configure saved, so the start drops the kept archive and
    // remembers the new id.
    engine::Application::SetBuildGUID("another-build");
    manager->StartUpdate();
    EXPECT_EQ(device->RunToEnd(), UpdateEvent::IsUptodate);
    EXPECT_EQ(device->events.front(), "StartGetVersion");
    EXPECT_FALSE(fs::exists(Archive()));
    EXPECT_EQ(engine::Preferences::GetString(std::string(patch_texts::kBuildGUIDKey)), "another-build");
}

TEST_F(ResumeAndWipeTest, StageFlagsReachThePreferencesFileAtOnce) {
    LeaveUnzipStage();
    // Puts the unzip flag into the file as 1. Without a save by the manager itself, the reload
    // below would bring that 1 back and the check for 0 would fail.
    engine::Preferences::Save();
    manager->StartUpdate();
    ASSERT_TRUE(RunUntilEvent("MergeBundle"));
    // Replaces the values in memory with those on disk, so the flags checked next are the ones a
    // killed app would find.
    ASSERT_TRUE(engine::Preferences::Reload());
    EXPECT_EQ(Flag(patch_texts::kUnzipStageKey), 0);
    EXPECT_EQ(Flag(patch_texts::kMergeStageKey), 1);
}

TEST_F(ResumeAndWipeTest, DestroyingTheManagerStopsTheWorkerAndKeepsTheFlags) {
    LeaveUnzipStage();
    manager->StartUpdate();
    // The stage already runs when StartUpdate returns, without a frame in between.
    ASSERT_TRUE(manager->IsStageRunning());
    engine::World::Reset();
    // The flag must survive the reset, since it is what makes the next launch resume.
    EXPECT_EQ(Flag(patch_texts::kUnzipStageKey), 1);
}

TEST_F(ResumeAndWipeTest, DestroyingTheManagerStopsAnUnzipInsideAnEntryAndRemovesItsPart) {
    // 64 MiB (67108864 bytes) of noise make one entry that takes long enough to write for the
    // reset to catch it halfway.
    const std::vector<uint8_t> noise = testsupport::RandomBytes(size_t{64} << 20, 7);
    const std::string big(noise.begin(), noise.end());
    const std::string name = Md5Hex(big) + ".bundle";
    fs::create_directories(Archive().parent_path());
    ziptest::WriteArchive(Archive(), {{name, big, false, true}});
    engine::Preferences::SetString(std::string(patch_texts::kPatchFileNameKey), content->ArchiveName());
    SetFlag(patch_texts::kUnzipStageKey, 1);
    manager->StartUpdate();
    ASSERT_TRUE(manager->IsStageRunning());
    std::error_code ignored;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits without running frames until the worker has written some bytes. On an error file_size
    // returns a huge number instead of 0, so the error code is tested as well; the file may not
    // exist yet.
    while ((fs::file_size(Unzip() / name, ignored) == 0 || ignored) &&
           std::chrono::steady_clock::now() < giveUp) {
    }
    ASSERT_GT(fs::file_size(Unzip() / name, ignored), 0u);
    engine::World::Reset();
    // A partly written bundle must not stay behind, while the archive is kept for the next
    // attempt.
    EXPECT_FALSE(fs::exists(Unzip() / name));
    EXPECT_TRUE(fs::exists(Archive()));
    // The saved flag stays: the next start resumes the unzip from the kept archive.
    EXPECT_EQ(Flag(patch_texts::kUnzipStageKey), 1);
}

TEST_F(ResumeAndWipeTest, TheWipeIsRefusedWhileAStageRuns) {
    LeaveUnzipStage();
    manager->StartUpdate();
    ASSERT_TRUE(manager->IsStageRunning());
    // Asks for the full wipe, which would delete files the worker is using. It has to log an
    // error, leave the flag alone and let the update finish.
    PatchManager::ClearAllCacheFiles(true);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, patch_texts::kLogClearRefused));
    EXPECT_EQ(Flag(patch_texts::kUnzipStageKey), 1);
    EXPECT_EQ(device->RunToEnd(), UpdateEvent::UpdateComplete);
}

// Covers both modes on one device: false removes the archive, the unzip folder and the stage
// flags, and true removes the cached bundles as well.
TEST_F(ResumeAndWipeTest, WipingKeepsTheCacheUnlessTheSandboxIsAsked) {
    const fs::path cached = device->PackageSandbox() / "CacheBundleFiles" / "ab" / "cached";
    WriteFile(cached, "cached bundle");
    LeaveUnzipStage();
    WriteFile(Unzip() / "file", "work");
    SetFlag(patch_texts::kMoveStageKey, 1);
    PatchManager::ClearAllCacheFiles(false);
    EXPECT_FALSE(fs::exists(Archive()));
    EXPECT_FALSE(fs::exists(Unzip()));
    EXPECT_TRUE(fs::exists(cached));
    // Two of these flags were never set here, so reading 0 and not -1 shows that the wipe writes
    // all four.
    for (auto key : {patch_texts::kUnzipStageKey, patch_texts::kMergeStageKey, patch_texts::kMd5StageKey,
                     patch_texts::kMoveStageKey})
        EXPECT_EQ(Flag(key), 0);
    // The saved archive name stays even though the archive itself is deleted.
    EXPECT_EQ(engine::Preferences::GetString(std::string(patch_texts::kPatchFileNameKey)),
              content->ArchiveName());
    PatchManager::ClearAllCacheFiles(true);
    EXPECT_FALSE(fs::exists(cached));
    ASSERT_TRUE(device->StartPackage());
    // With the cache gone, the package falls back to the built-in version.
    EXPECT_EQ(device->ResVersion(), kOldVersion);
}

TEST_F(ResumeAndWipeTest, ASavedPatchNameThatLeavesTheSandboxIsNotDeleted) {
    const fs::path canary = sandbox->Path() / "canary.zip";
    WriteFile(canary, "keep me");
    // The name climbs out of the package sandbox through "..", so the wipe must report it and
    // leave the file it points to alone.
    engine::Preferences::SetString(std::string(patch_texts::kPatchFileNameKey), "../canary.zip");
    PatchManager::ClearAllCacheFiles(false);
    EXPECT_TRUE(fs::exists(canary));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "../canary.zip"));
}

} // namespace
} // namespace patchtest
