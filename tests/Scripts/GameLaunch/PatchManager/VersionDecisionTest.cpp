/*
 * Runs the version check of the patch manager against a loopback HTTP server and looks at the
 * event it leads to. A test serves a version file, may serve or distort the archive and its
 * announced length, then calls CheckUpdate; Decision pumps the loop until the device's event list
 * holds a deciding name. Where the outcome lies past the start of the download, RunToEnd takes its
 * place. The event list, the manager and the log come from the fixture and keep what earlier calls
 * left, so a second check in one test first clears the events.
 */
#include "tests/Scripts/GameLaunch/PatchManager/PatchTestFixture.h"

#include "Platform/Application/Application.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Scripts/GameLaunch/AppConfigTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "tests/support/Faults.h"
#include "tests/support/LoopbackServer.h"

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace patchtest {
namespace {

using engine::NetworkReachability;

// The configured address ends at "/v"; the manager appends "/version.json" itself.
constexpr const char* kVersionPath = "/v/version.json";
// One MiB as text, because it is sent as a Content-Length header.
constexpr const char* kMiB = "1048576";

std::string AppId() {
    return engine::AppInfo::Current().identifier;
}

// The directory is the new version and the file name is built from the old and the new one. The
// name pattern is a shared text constant, so it goes through fmt::runtime instead of the
// compile-time format check.
std::string ArchiveUrlPath() {
    return fmt::format("/res/Android/{}/{}", kNewVersion,
                       fmt::format(fmt::runtime(patch_texts::kPatchNameFormat), kOldVersion, kNewVersion));
}

class VersionDecisionTest : public PatchManagerTest {
protected:
    // Gives each list a single address, so a test that needs failover or no address at all
    // replaces the list before it calls CheckUpdate.
    void Configure() override {
        device->config.VersionInfoURL = {server.Url("/v")};
        device->config.ResURL = {server.Url("/res")};
    }
    // Announces an archive of `length` (a number or any text) for HEAD requests.
    void AnnounceArchive(const std::string& length) {
        // The body is one byte; the fault makes the header claim another length. That lets a row
        // announce 600 MiB without anything of that size being stored.
        server.Serve(ArchiveUrlPath(), "x");
        testsupport::Fault fault;
        fault.contentLength = length;
        // A count of 0 keeps the fault active for repeated requests; left unset, it would be used
        // up by the first one.
        fault.count = 0;
        server.InjectFault(ArchiveUrlPath(), fault);
    }
    // The first event after the version check that decides what happens next.
    std::optional<std::string> Decision() {
        // StartUpdateRes counts as a decision because it means the manager chose to download
        // without asking. Steps such as StartGetVersion are left out, since they say nothing about
        // the outcome.
        static const char* decisive[] = {"NeedUpdateApp", "NeedUpdateRes",    "StartUpdateRes",
                                         "IsUptodate",    "GetVersionFailed", "DownloadFailed",
                                         "ShortOfSpace",  "BadNetwork"};
        // Stays empty when the wait ends without a deciding event, so callers must check the
        // result before they dereference it.
        std::optional<std::string> found;
        PatchDevice::RunUntil([&] {
            // The scan starts at the oldest event, so a decision left over from an earlier check
            // would be returned at once. The comma expression stores the name and ends the wait in
            // one statement.
            for (const std::string& event : device->events)
                for (const char* name : decisive)
                    if (event == name)
                        return (found = event), true;
            return false;
        });
        return found;
    }

    // Belongs to the test and not to the device, so faults survive FreshDevice and loops over
    // several cases have to clear them.
    testsupport::LoopbackServer server;
};

// One row of the decision table: what the server and the network offer, and the event and force
// flag that must follow.
struct DecisionCase {
    const char* name;
    std::string versionText;
    NetworkReachability network;
    // Kept as text so that a row can announce "0" or the largest 64-bit value exactly as a server
    // would send it.
    std::string archiveLength;
    const char* decision;
    bool forceUpdate;
};

TEST_F(VersionDecisionTest, VersionFilesDecideTheUpdate) {
    const std::string id = AppId();
    // Shifting by 20 multiplies by 1048576, giving 419430400 and 629145600 bytes. The two sizes
    // lie on either side of the point where a carrier network needs the player's consent.
    const std::string mib400 = std::to_string(int64_t{400} << 20);
    const std::string mib600 = std::to_string(int64_t{600} << 20);
    const auto carrier = NetworkReachability::ReachableViaCarrierDataNetwork;
    const auto lan = NetworkReachability::ReachableViaLocalAreaNetwork;
    // After the app id, VersionFile takes the app version, the resource version below which the
    // update is forced, and the target resource version. An empty target falls back to the forced
    // version, as in the row with "2.0.0" and "". The row at the 64-bit limit uses the local
    // network so that no consent is asked first, and three times that length must not wrap around
    // to a small number. A part such as 99999999999 does not fit 32 bits and makes the whole check
    // fail.
    const std::vector<DecisionCase> cases = {
        {"newer app", VersionFile(id, "1.1.0", "1.0.0", ""), carrier, kMiB, "NeedUpdateApp", false},
        {"up to date", VersionFile(id, "1.0.0", "1.0.0", "1.0.0"), carrier, kMiB, "IsUptodate", false},
        {"older remote resources", VersionFile(id, "1.0.0", "0.9", "0.9.5"), carrier, kMiB, "IsUptodate",
         false},
        {"optional small update", VersionFile(id, "1.0.0", "1.0.0", "2.0.0"), carrier, mib400,
         "StartUpdateRes", false},
        {"forced update, res is the target", VersionFile(id, "1.0", "2.0.0", ""), carrier, mib400,
         "StartUpdateRes", true},
        {"forced large update asks", VersionFile(id, "1.0.0", "2.0.0", "2.0.0"), carrier, mib600,
         "NeedUpdateRes", true},
        {"large update on a local network", VersionFile(id, "1.0.0", "1.0.0", "2.0.0"), lan, mib600,
         "StartUpdateRes", false},
        {"unknown length asks", VersionFile(id, "1.0.0", "1.0.0", "2.0.0"), carrier, "0", "NeedUpdateRes",
         false},
        {"unknown length on a local network", VersionFile(id, "1.0.0", "1.0.0", "2.0.0"), lan, "0",
         "StartUpdateRes", false},
        {"length at the 64-bit limit", VersionFile(id, "1.0.0", "1.0.0", "2.0.0"), lan, "9223372036854775807",
         "ShortOfSpace", false},
        {"not JSON", "<html>", carrier, kMiB, "GetVersionFailed", false},
        {"null document", "null", carrier, kMiB, "GetVersionFailed", false},
        {"empty document", "", carrier, kMiB, "GetVersionFailed", false},
        {"no list", R"({"other": []})", carrier, kMiB, "GetVersionFailed", false},
        {"list of wrong entries", R"({"versions": [1, 2]})", carrier, kMiB, "GetVersionFailed", false},
        {"no entry for the app", VersionFile("com.someone.else", "1.0.0", "1.0.0", "2.0.0"), carrier, kMiB,
         "GetVersionFailed", false},
        {"app version not dotted", VersionFile(id, "v2", "1.0.0", "2.0.0"), carrier, kMiB, "GetVersionFailed",
         false},
        {"resource version not dotted", VersionFile(id, "1.0.0", "1.0.0", "2.0.0-beta"), carrier, kMiB,
         "GetVersionFailed", false},
        {"five parts", VersionFile(id, "1.0.0", "1.0.0", "2.0.0.0.0"), carrier, kMiB, "GetVersionFailed",
         false},
        {"overflowing part", VersionFile(id, "1.0.0", "1.0.0", "2.99999999999"), carrier, kMiB,
         "GetVersionFailed", false},
    };
    for (const DecisionCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh device and cleared faults keep the events and the announced length of the
        // previous row out of this one. Network, version file and archive must all be in place
        // before CheckUpdate.
        FreshDevice();
        server.ClearFaults();
        engine::Application::SetInternetReachability(row.network);
        server.Serve(kVersionPath, row.versionText);
        AnnounceArchive(row.archiveLength);
        manager->CheckUpdate();
        auto decision = Decision();
        // Stops here if nothing was decided, because the next line dereferences the result.
        ASSERT_TRUE(decision);
        EXPECT_EQ(*decision, row.decision);
        EXPECT_EQ(manager->GetForceUpdate(), row.forceUpdate);
        // Both outcomes may pass later, so the manager must offer a retry and say what went wrong.
        if (*decision == "GetVersionFailed" || *decision == "ShortOfSpace") {
            EXPECT_FALSE(manager->GetError().empty());
            EXPECT_TRUE(manager->GetCanRetry());
        }
        // Here the check itself succeeded, so there is nothing to retry.
        if (*decision == "IsUptodate" || *decision == "NeedUpdateApp") {
            EXPECT_FALSE(manager->GetCanRetry());
        }
    }
}

TEST_F(VersionDecisionTest, ChosenEntrySetsTheStaticFlags) {
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "1.0.0"));
    manager->CheckUpdate();
    ASSERT_EQ(Decision(), "IsUptodate");
    // Guards the dereferences below. The expected server number and flags come from the entry that
    // VersionFile writes, and the last three getters are read from the class, not from the
    // instance.
    ASSERT_TRUE(manager->GetRemoteVersion());
    EXPECT_EQ(manager->GetRemoteVersion()->bundleId, AppId());
    EXPECT_EQ(manager->GetRemoteVersion()->server, 3);
    EXPECT_TRUE(PatchManager::GetIsSimple());
    EXPECT_TRUE(PatchManager::GetSR());
    EXPECT_FALSE(PatchManager::GetGF());
}

TEST_F(VersionDecisionTest, TheAnsweringUrlBecomesThePreferredOne) {
    device->config.VersionInfoURL = {server.Url("/missing"), server.Url("/v")};
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "1.0.0"));
    manager->CheckUpdate();
    ASSERT_EQ(Decision(), "IsUptodate");
    // The first address is asked twice before the manager moves on to the second.
    EXPECT_EQ(server.RequestCount("/missing/version.json"), 2u);
    // The stored position counts from one: 2 is the second address of the list.
    EXPECT_EQ(engine::Preferences::GetInt(std::string(app_config_texts::kPriorityUrlIndexKey)), 2);
    // Reading the preferences again shows that the value was saved and not just held in memory.
    ASSERT_TRUE(engine::Preferences::Reload());
    EXPECT_EQ(engine::Preferences::GetInt(std::string(app_config_texts::kPriorityUrlIndexKey)), 2);

    // The next check (and the next launch) starts with the URL that answered.
    server.ClearLog();
    // Without this, Decision would find the IsUptodate of the first check and return before the
    // second one had run.
    device->events.clear();
    manager->CheckUpdate();
    ASSERT_EQ(Decision(), "IsUptodate");
    EXPECT_EQ(server.RequestCount("/missing/version.json"), 0u);
    EXPECT_EQ(server.RequestCount(kVersionPath), 1u);
}

TEST_F(VersionDecisionTest, AFailedCheckNeverDecidesOnAnEarlierEntry) {
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "1.0.0"));
    manager->CheckUpdate();
    ASSERT_EQ(Decision(), "IsUptodate");
    testsupport::Fault gone;
    // The error stays in force, so the manager's repeated request fails as well and the check
    // cannot recover.
    gone.status = 500;
    gone.count = 0;
    server.InjectFault(kVersionPath, gone);
    device->events.clear();
    manager->CheckUpdate();
    EXPECT_EQ(Decision(), "GetVersionFailed");
    EXPECT_FALSE(manager->GetError().empty());
    // The entry of the first check is still readable after the failure. The event must therefore
    // come from the failed request, not from this remaining entry, which would say IsUptodate.
    ASSERT_TRUE(manager->GetRemoteVersion());
    EXPECT_EQ(manager->GetRemoteVersion()->res, "1.0.0");
}

TEST_F(VersionDecisionTest, NoNetworkIsBadNetwork) {
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    manager->CheckUpdate();
    // The list is compared right after the call, without pumping the loop: BadNetwork is raised
    // inside CheckUpdate, as the sole event and before a request goes out.
    EXPECT_EQ(device->events, std::vector<std::string>{"BadNetwork"});
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(manager->GetCanRetry());
}

TEST_F(VersionDecisionTest, NoResourceUrlFailsTheDownload) {
    // The version check still works; the missing address shows up when the archive is needed.
    device->config.ResURL.clear();
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "2.0.0"));
    manager->CheckUpdate();
    EXPECT_EQ(Decision(), "DownloadFailed");
    EXPECT_FALSE(manager->GetError().empty());
    EXPECT_FALSE(Saw("StartUnzipRes"));
}

TEST_F(VersionDecisionTest, EveryResourceHostFailingIsDownloadFailed) {
    // Nothing is served under either path, so both hosts fail. The requests counted on the second
    // host prove that the manager did not give up after the first.
    device->config.ResURL = {server.Url("/a"), server.Url("/b")};
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "2.0.0"));
    manager->CheckUpdate();
    EXPECT_EQ(Decision(), "DownloadFailed");
    EXPECT_FALSE(manager->GetError().empty());
    EXPECT_EQ(server.RequestCount(
                  fmt::format("/b/Android/{}/patch_{}_{}.zip", kNewVersion, kOldVersion, kNewVersion)),
              2u);
}

TEST_F(VersionDecisionTest, TooLittleSpaceForThreeTimesTheArchive) {
    // Exactly three times the archive, 3145728 bytes for 1048576, is still too little: the free
    // space has to be greater than that product. The same number appears in the error text.
    device->bridge->SetResult(java::bridge::kGetFreeSpace, java::Result::Long(3 * 1048576));
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "2.0.0"));
    AnnounceArchive(kMiB);
    manager->CheckUpdate();
    EXPECT_EQ(Decision(), "ShortOfSpace");
    EXPECT_EQ(manager->GetError(), fmt::format(fmt::runtime(patch_texts::kErrShortOfSpace), 3 * 1048576));
    EXPECT_TRUE(manager->GetCanRetry());
}

TEST_F(VersionDecisionTest, AnArchiveOfUnknownSizeOutgrowingTheRoomIsShortOfSpace) {
    // An unknown length would ask for consent on a carrier network; on a local network the
    // download starts by itself.
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The archive of 1048576 bytes would fit into these 2097152, but three times its size,
    // 3145728, does not. With no length announced, this can only show while the data arrives.
    device->bridge->SetResult(java::bridge::kGetFreeSpace, java::Result::Long(2 * 1048576));
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "2.0.0"));
    server.Serve(ArchiveUrlPath(), std::string(1048576, 'z'));
    testsupport::Fault unannounced = testsupport::Unannounced();
    unannounced.count = 0;
    server.InjectFault(ArchiveUrlPath(), unannounced);
    manager->CheckUpdate();
    // Decision would already stop at StartUpdateRes, so the test runs on to the final event.
    EXPECT_EQ(device->RunToEnd(), UpdateEvent::ShortOfSpace) << manager->GetError();
    EXPECT_TRUE(Saw("StartUpdateRes"));
    EXPECT_NE(manager->GetError().find("No room"), std::string::npos) << manager->GetError();
    EXPECT_TRUE(manager->GetCanRetry());
    // The partial archive must not stay behind and take up the scarce space.
    EXPECT_FALSE(fs::exists(device->PackageSandbox() / content->ArchiveName()));
}

TEST_F(VersionDecisionTest, AVersionFileOverTheSizeCapFailsTheCheck) {
    const std::string text = VersionFile(AppId(), "1.0.0", "1.0.0", "1.0.0");
    // A setting: the default is 1 MiB; a smaller cap keeps the test light.
    EXPECT_EQ(manager->GetMaxVersionFileBytes(), int64_t{1} << 20);
    const size_t cap = 4096;
    // The cap is inclusive: 4096 bytes pass and 4097 fail.
    const struct {
        size_t size;
        const char* decision;
    } cases[] = {{cap, "IsUptodate"}, {cap + 1, "GetVersionFailed"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.size);
        FreshDevice();
        manager->SetMaxVersionFileBytes(static_cast<int64_t>(cap));
        // Trailing spaces are valid after a JSON document, so both rows carry the same entry and
        // differ in size alone. The subtraction is unsigned, so the text has to stay shorter than
        // the cap.
        server.Serve(kVersionPath, text + std::string(row.size - text.size(), ' '));
        manager->CheckUpdate();
        ASSERT_EQ(Decision(), row.decision);
        if (row.size > cap) {
            EXPECT_NE(manager->GetError().find(std::to_string(cap) + " bytes"), std::string::npos)
                << manager->GetError();
            // The device is new, so there is no entry of an earlier check to fall back on.
            EXPECT_FALSE(manager->GetRemoteVersion());
        }
    }
}

// Holds the size probe of the archive until released by the time-out of the fault.
void StallProbe(testsupport::LoopbackServer& server) {
    // The count keeps its default, so the stall hits the first request for the archive, which is
    // the probe, and the download after it runs at normal speed.
    testsupport::Fault stalled;
    stalled.stall = std::chrono::milliseconds(1500);
    server.InjectFault(ArchiveUrlPath(), stalled);
}

TEST_F(VersionDecisionTest, ACheckDuringASizeProbeIsRefusedAndOnlyThatProbeDecides) {
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "2.0.0"));
    server.Serve(ArchiveUrlPath(), std::string(1000, 'z'));
    StallProbe(server);
    manager->CheckUpdate();
    ASSERT_TRUE(PatchDevice::RunUntil([&] { return manager->IsProbing(); }));
    // If the second check were let through, it would read this file and report IsUptodate. The
    // assertions below rely on that difference.
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "1.0.0"));
    manager->CheckUpdate();
    manager->StartUpdate();
    EXPECT_TRUE(
        log.Contains(fmt::format(fmt::runtime(patch_texts::kLogIgnoredBusy), patch_texts::kCheckUpdate)));
    EXPECT_TRUE(
        log.Contains(fmt::format(fmt::runtime(patch_texts::kLogIgnoredBusy), patch_texts::kStartUpdate)));
    device->RunToEnd();
    EXPECT_FALSE(Saw("IsUptodate"));
    EXPECT_EQ(std::count(device->events.begin(), device->events.end(), "StartGetVersion"), 1);
    EXPECT_EQ(std::count(device->events.begin(), device->events.end(), "StartUpdateRes"), 1);
    EXPECT_EQ(server.RequestCount(kVersionPath), 1u);
}

TEST_F(VersionDecisionTest, TheCacheWipeIsRefusedDuringAProbeAndADownload) {
    // The manager is busy in two different ways, and the wipe must be refused in both.
    const struct {
        const char* name;
        bool probe;
    } cases[] = {{"size probe", true}, {"download", false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        FreshDevice();
        server.ClearFaults();
        // Otherwise the refusal logged in the first row would satisfy the second.
        log.Clear();
        server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "2.0.0"));
        server.Serve(ArchiveUrlPath(), std::string(100000, 'z'));
        if (row.probe) {
            StallProbe(server);
        } else {
            testsupport::Fault slow;
            slow.stall = std::chrono::milliseconds(1500);
            // The transfer pauses after ten bytes, which leaves time to call the wipe in
            // mid-download. The fault must outlast one request, because the probe comes before the
            // download.
            slow.stallAfter = 10;
            slow.count = 0;
            server.InjectFault(ArchiveUrlPath(), slow);
        }
        manager->CheckUpdate();
        ASSERT_TRUE(PatchDevice::RunUntil(
            [&] { return row.probe ? manager->IsProbing() : manager->IsDownloading(); }));
        const fs::path archive = device->PackageSandbox() / content->ArchiveName();
        // The archive may not exist yet, certainly not while its size is being probed, so the test
        // compares before and after instead of expecting a file.
        const bool archiveBefore = fs::exists(archive);
        PatchManager::ClearAllCacheFiles(true);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, patch_texts::kLogClearRefused));
        EXPECT_EQ(fs::exists(archive), archiveBefore);
        // Lets the running transfer end before the next row replaces the device.
        device->RunToEnd();
    }
}

TEST_F(VersionDecisionTest, CallsWhileDownloadingAreIgnored) {
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "2.0.0"));
    server.Serve(ArchiveUrlPath(), std::string(100000, 'z'));
    testsupport::Fault slow;
    slow.stall = std::chrono::milliseconds(3000);
    slow.stallAfter = 10;
    slow.count = 0;
    server.InjectFault(ArchiveUrlPath(), slow);
    manager->CheckUpdate();
    ASSERT_TRUE(RunUntilEvent("StartUpdateRes"));
    ASSERT_TRUE(manager->IsDownloading());
    // Refused calls leave a log entry but raise no event, so the interface is not thrown out of
    // its download state.
    const size_t before = device->events.size();
    manager->CheckUpdate();
    manager->StartUpdate();
    manager->StartDownloadRes();
    EXPECT_EQ(device->events.size(), before);
    EXPECT_TRUE(
        log.Contains(fmt::format(fmt::runtime(patch_texts::kLogIgnoredBusy), patch_texts::kCheckUpdate)));
    EXPECT_TRUE(
        log.Contains(fmt::format(fmt::runtime(patch_texts::kLogIgnoredBusy), patch_texts::kStartUpdate)));
    EXPECT_TRUE(log.Contains(
        fmt::format(fmt::runtime(patch_texts::kLogIgnoredBusy), patch_texts::kStartDownloadRes)));
}

TEST_F(VersionDecisionTest, AnArchiveOfAnotherLengthThanAnnouncedIsNotUnzipped) {
    server.Serve(kVersionPath, VersionFile(AppId(), "1.0.0", "1.0.0", "2.0.0"));
    server.Serve(ArchiveUrlPath(), std::string(1000, 'z'));
    testsupport::Fault headOnly;
    // The fault is used up by the size probe, which hears 1010. The download then delivers the
    // real 1000 bytes, and the mismatch ends the update before unzipping.
    headOnly.contentLength = "1010";
    server.InjectFault(ArchiveUrlPath(), headOnly);
    manager->CheckUpdate();
    EXPECT_EQ(device->RunToEnd(), UpdateEvent::DownloadFailed);
    EXPECT_NE(manager->GetError().find("1000 bytes instead of 1010"), std::string::npos)
        << manager->GetError();
    EXPECT_FALSE(Saw("StartUnzipRes"));
}

TEST_F(VersionDecisionTest, SkipUpdateCannotBeRetried) {
    manager->SkipUpdate();
    // The event is raised within the call, so the loop need not run.
    EXPECT_EQ(device->events, std::vector<std::string>{"SkipUpdate"});
    EXPECT_FALSE(manager->GetCanRetry());
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "SkipUpdate"));
}

} // namespace
} // namespace patchtest
