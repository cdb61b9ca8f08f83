/*
 * Tests what the launcher decides about the device: the quality level, the capped resolution, the
 * log viewer and the start of the SDK. The two calculations are tested as plain functions with
 * tables of boundary values. DeviceSetup is then run on a real launcher object, with its effects
 * read from the process-wide screen and device records, the resolution recorder and the recorded
 * bridge calls. The login video's work-around depends on the resolution chosen there, so it is
 * followed over some frames as well.
 */
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Platform/Render/ResolutionRecorder.h"
#include "Platform/Video/VideoPlayer.h"
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"
#include "Scripts/Framework/Video/VideoProblem.h"
#include "tests/Scripts/GameLaunch/Launcher/LaunchFixture.h"

#include <optional>
#include <utility>

namespace {

using launchtest::CallsOf;
using launchtest::LaunchTest;

// Memory sizes are in MB and the frequency is in MHz; level is the expected result, from 0 to 2.
struct QualityCase {
    int memory, cores, frequency, graphicsMemory;
    int level;
};

// Memory, processor and graphics memory each earn 1 to 3 points. Sums of 3 and 4 give level 0, 5
// to 7 give level 1, and 8 and 9 give level 2. Memory steps up at 3900 and 7900 MB, graphics
// memory at 512 and 1024 MB; the cases sit on both sides of these limits.
TEST(QualityLevelTest, TiersSumIntoThreeLevels) {
    const QualityCase cases[] = {
        {6000, 8, 2400, 2048, 2}, // 2 + 3 + 3
        {3000, 4, 1800, 256, 0},  // 1 + 2 + 1
        {3899, 1, 3000, 511, 0},  // 1 + 1 + 1: one core is the lowest tier whatever its speed
        {3900, 2, 0, 512, 1},     // 2 + 2 + 2: an unknown frequency counts as the middle tier
        {7899, 3, 1500, 1023, 1}, // 2 + 2 + 2
        {7900, 3, 1499, 1024, 1}, // 3 + 1 + 3
        {7900, 4, 1999, 1024, 2}, // 3 + 2 + 3: four cores need more than 1999 MHz for the top tier
        {7900, 4, 2000, 1024, 2}, // 3 + 3 + 3
        {3000, 4, 2000, 256, 1},  // 1 + 3 + 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.memory << " MB, " << c.cores << " cores, " << c.frequency
                                        << " MHz, " << c.graphicsMemory << " MB");
        EXPECT_EQ(GameLaunch::QualityLevelFor(c.memory, c.cores, c.frequency, c.graphicsMemory), c.level);
    }
}

// An empty capped value means that the screen keeps its own size.
struct ResolutionCase {
    int width, height;
    std::optional<std::pair<int, int>> capped;
};

// The reference is 720 x 1280. Screens narrower in proportion get width 720 and a matching height;
// wider ones get height 1280 and a matching width, as 2001 x 3000 gives 1280 x 0.667 = 853. Odd
// results go up to the next even number. A size is returned only if its width is below the
// screen's, and a zero side gives none.
TEST(CappedResolutionTest, PortraitReferenceCapsOnlyWiderScreens) {
    const ResolutionCase cases[] = {
        {1080, 2400, std::pair{720, 1600}}, // 720 / 0.45 floors to 1599, raised to even
        {720, 1280, std::nullopt},          // the width is not smaller
        {2400, 1080, std::nullopt},         // landscape: 2844 is not smaller than 2400
        {1080, 1920, std::pair{720, 1280}}, // exactly the reference ratio
        {1440, 3200, std::pair{720, 1600}},
        {2001, 3000, std::pair{854, 1280}}, // 853 is raised to even
        {721, 1282, std::pair{720, 1280}},
        {0, 0, std::nullopt},
        {1080, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(GameLaunch::CappedResolution(c.width, c.height), c.capped);
    }
}

class DeviceSetupTest : public LaunchTest {
protected:
    // The reporter starts inactive, so a test can see set-up switch it on. The video player is
    // there because set-up hands it to the work-around.
    GameLaunch* NewLauncher() {
        auto* launcher = engine::SceneObject::Create("Launcher")->AddComponent<GameLaunch>();
        engine::SceneObject* reporter = engine::SceneObject::Create("Reporter");
        reporter->SetActive(false);
        launcher->reporterGo = reporter;
        launcher->loginVideo = engine::SceneObject::Create("LoginVideo")->AddComponent<video::VideoPlayer>();
        return launcher;
    }
};

TEST_F(DeviceSetupTest, PhoneGetsScreenQualityAndCappedResolution) {
    // DeviceSetup reads these shared records, so they must be filled before it is called.
    engine::AppInfo::Current().isMobile = true;
    engine::ScreenInfo::Current().width = 1080;
    engine::ScreenInfo::Current().height = 2400;
    engine::DeviceInfo& device = engine::DeviceInfo::Current();
    device.systemMemorySize = 3000;
    device.processorCount = 4;
    device.processorFrequency = 1800;
    device.graphicsMemorySize = 256;
    GameLaunch* launcher = NewLauncher();
    launcher->appConfig.Reporter = true;

    launcher->DeviceSetup();

    EXPECT_EQ(engine::ScreenInfo::Current().sleepTimeout, static_cast<int>(engine::SleepTimeout::Never));
    EXPECT_EQ(engine::AppInfo::Current().targetFrameRate, 60);
    // 3000 MB, four cores at 1800 MHz and 256 MB of graphics memory earn 1 + 2 + 1 = 4 points,
    // which is level 0.
    EXPECT_EQ(device.qualityLevel, 0);
    EXPECT_TRUE(launcher->reporterGo->IsActiveSelf());
    // A reference to the recorder's own list, so after the clearing below it shows the new
    // requests.
    auto& requests = render::ResolutionRecorder::Instance().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].width, 720);
    EXPECT_EQ(requests[0].height, 1600);
    EXPECT_TRUE(requests[0].fullScreen);
    EXPECT_TRUE(log.Contains("quality level 0"));

    // The video work-around nudges the stored size: one pixel lower, then back.
    render::ResolutionRecorder::Instance().Clear();
    VideoProblem::Instance()->OnVideoStop(*launcher->loginVideo);
    // The work-around spreads its requests over several frames. Going from 1600 to 1599 and back
    // makes two real size changes.
    Frames(8);
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(std::pair(requests[0].width, requests[0].height), std::pair(720, 1599));
    EXPECT_EQ(std::pair(requests[1].width, requests[1].height), std::pair(720, 1600));
}

// The screen is as large as the phone's in the test above, so the absence of a request is due to
// the platform. The viewer starts active because a false setting must switch it off.
TEST_F(DeviceSetupTest, DesktopKeepsItsResolutionAndTheViewerFollowsTheConfiguration) {
    engine::ScreenInfo::Current().width = 1080;
    engine::ScreenInfo::Current().height = 2400;
    GameLaunch* launcher = NewLauncher();
    launcher->reporterGo->SetActive(true);
    launcher->appConfig.Reporter = false;

    launcher->DeviceSetup();

    EXPECT_TRUE(render::ResolutionRecorder::Instance().Requests().empty());
    EXPECT_FALSE(launcher->reporterGo->IsActiveSelf());
}

// Without the game's own login screen the SDK starts during device set-up, and its answers have a
// receiver by then.
TEST_F(DeviceSetupTest, SdkStartsOnlyWithoutTheBuiltInLoginAndFindsItsReceiver) {
    for (bool loginUI : {true, false}) {
        SCOPED_TRACE(loginUI ? "built-in login" : "SDK login");
        // Removes the launcher and receiver of the previous round; a receiver left over would make
        // the check inside the handler pass wrongly.
        engine::World::Reset();
        java::Runtime::ClearLog();
        bool receiverAtInit = false;
        // The handler looks for the receiver at the moment of the init call, because a check after
        // DeviceSetup could not tell which came first. With the built-in login it never runs and
        // the flag stays false.
        bridge->SetHandler(java::bridge::kInit, [&](const java::Args&) {
            receiverAtInit = engine::SceneObject::Find(engine::TypeName<NativeCallbackReceiver>()) != nullptr;
            return java::Result::Void();
        });
        GameLaunch* launcher = NewLauncher();
        launcher->appConfig.LoginUI = loginUI;

        launcher->DeviceSetup();

        EXPECT_EQ(CallsOf(java::bridge::kInit).size(), loginUI ? 0u : 1u);
        EXPECT_EQ(receiverAtInit, !loginUI);
    }
}

// The bridge throws on init. DeviceSetup must catch that, log it and still carry out the steps
// that follow.
TEST_F(DeviceSetupTest, AFailingSdkStartIsLoggedAndSetUpGoesOn) {
    bridge->SetFailure(java::bridge::kInit, java::JavaException(java::FailureKind::Raised, "init"));
    GameLaunch* launcher = NewLauncher();
    launcher->appConfig.LoginUI = false;

    launcher->DeviceSetup();

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "VornikSDK.Init"));
    // The login video was still handed to the work-around, which now watches it.
    render::ResolutionRecorder::Instance().Clear();
    // Gives the work-around a size of its own to nudge. A request within the 40 frames shows that
    // it is watching the video.
    VideoProblem::Instance()->InitializeResolution(100, 200);
    Frames(40);
    EXPECT_FALSE(render::ResolutionRecorder::Instance().Requests().empty());
}

} // namespace
