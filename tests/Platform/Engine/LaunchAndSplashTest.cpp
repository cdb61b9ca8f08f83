/*
 * Checks the start of the program: launch hooks run first, then the splash screen shows, and it
 * ends by time or by a stop. A separate test covers the worker pool. Splash and launch state is
 * global, so the fixtures reset it both before and after each test. Splash time advances only
 * through RunFrame, in frames of 0.25 s, which lets the tests measure durations as frame counts.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/AppLaunch.h"
#include "Platform/Engine/SplashScreen.h"
#include "Platform/Engine/TaskPool.h"
#include "Platform/Engine/Time.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

using engine::SplashScreen;
using engine::SplashState;
using engine::SplashStopBehavior;

class SplashTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SplashScreen::Reset();
    }
    void TearDown() override {
        SplashScreen::Reset();
        // The time scale outlives a test, and the first splash test sets it to 0.
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }
    // Frames of 0.25 s until the splash screen has finished; -1 when it has not within 20.
    static int FramesUntilFinished() {
        for (int frame = 0; frame <= 20; ++frame) {
            if (SplashScreen::IsFinished())
                return frame;
            engine::World::RunFrame(0.25f);
        }
        return -1;
    }
};

TEST_F(SplashTest, ShownUntilItsTimeIsUpCountedInUnscaledTime) {
    EXPECT_EQ(SplashScreen::GetState(), SplashState::NotShown);
    engine::Time::SetTimeScale(0.0f);
    SplashScreen::Begin();
    EXPECT_EQ(SplashScreen::GetState(), SplashState::Showing);
    // 8 frames of 0.25 s make 2 s of showing, although scaled time stands still.
    EXPECT_EQ(FramesUntilFinished(), 8);
    // Shown once: a second Begin does not show it again.
    SplashScreen::Begin();
    EXPECT_TRUE(SplashScreen::IsFinished());
}

// The fade takes 2 frames, 0.5 s, whenever it begins. In the last case 1.75 s have been shown, so
// the fade runs past the usual 2 s instead of being cut short.
TEST_F(SplashTest, StoppingEndsItAtOnceOrAfterTheFade) {
    struct Case {
        const char* name;
        SplashStopBehavior behavior;
        int showFrames; // frames shown before the stop
        SplashState after;
        int frames; // frames from the stop to the end
    };
    const Case cases[] = {
        {"stop at once", SplashStopBehavior::StopImmediate, 1, SplashState::Finished, 0},
        {"fade out", SplashStopBehavior::FadeOut, 1, SplashState::FadingOut, 2},
        {"fade out late in the showing", SplashStopBehavior::FadeOut, 7, SplashState::FadingOut, 2},
    };
    for (const Case& c : cases) {
        // Needed for each case, because a splash screen that has finished does not show again.
        SplashScreen::Reset();
        SplashScreen::Begin();
        for (int frame = 0; frame < c.showFrames; ++frame)
            engine::World::RunFrame(0.25f);
        SplashScreen::Stop(c.behavior);
        EXPECT_EQ(SplashScreen::GetState(), c.after) << c.name;
        // A second stop while fading changes nothing.
        SplashScreen::Stop(SplashStopBehavior::FadeOut);
        EXPECT_EQ(FramesUntilFinished(), c.frames) << c.name;
    }
}

// A stop is remembered even when nothing is showing yet: the later Begin goes straight to the
// finished state, with no frame run.
TEST_F(SplashTest, AStopBeforeTheShowingKeepsItFromShowing) {
    for (SplashStopBehavior behavior : {SplashStopBehavior::StopImmediate, SplashStopBehavior::FadeOut}) {
        SplashScreen::Reset();
        SplashScreen::Stop(behavior);
        SplashScreen::Begin();
        EXPECT_TRUE(SplashScreen::IsFinished());
    }
}

TEST_F(SplashTest, AnotherThreadMayStopIt) {
    SplashScreen::Begin();
    // The join makes sure the stop has happened before the state is read.
    std::thread([] { SplashScreen::Stop(SplashStopBehavior::StopImmediate); }).join();
    EXPECT_TRUE(SplashScreen::IsFinished());
}

class LaunchTest : public SplashTest {
protected:
    void SetUp() override {
        SplashTest::SetUp();
        // Reset clears the launched state but keeps the registered hooks; they are added once,
        // during static initialisation, and the test below still expects them to run.
        engine::AppLaunch::Reset();
    }
    void TearDown() override {
        engine::AppLaunch::Reset();
        SplashTest::TearDown();
    }
};

// A function-local static is built on first use, so the hooks can write to it whatever the order
// of static initialisation.
std::vector<std::string>& LaunchJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// Registered while the program initialises, as the client's hooks are.
const bool kFirstHook = engine::AppLaunch::AddBeforeSplashScreen([] {
    LaunchJournal().push_back(SplashScreen::GetState() == SplashState::NotShown ? "first, not shown"
                                                                                : "first, shown");
});
const bool kFailingHook =
    engine::AppLaunch::AddBeforeSplashScreen([] { throw std::runtime_error("hook broke"); });
const bool kLastHook = engine::AppLaunch::AddBeforeSplashScreen([] { LaunchJournal().push_back("last"); });

TEST_F(LaunchTest, TheHooksRunOnceInOrderBeforeTheSplashScreenShows) {
    ASSERT_TRUE(kFirstHook && kFailingHook && kLastHook);
    LaunchJournal().clear();
    EXPECT_FALSE(engine::AppLaunch::HasLaunched());
    engine::AppLaunch::Launch();
    EXPECT_TRUE(engine::AppLaunch::HasLaunched());
    // The hook that threw is logged and does not keep the last one from running.
    EXPECT_EQ(LaunchJournal(), (std::vector<std::string>{"first, not shown", "last"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "hook broke"));
    EXPECT_EQ(SplashScreen::GetState(), SplashState::Showing);

    // A second launch runs no hooks, so the journal stays at 2 entries.
    engine::AppLaunch::Launch();
    EXPECT_EQ(LaunchJournal().size(), 2u);
}

TEST(TaskPoolTest, TasksRunOnWorkersAndAFailureIsLogged) {
    engine::LogCapture log;
    std::atomic<int> ran{0};
    std::atomic<bool> offMainThread{true};
    const auto main = std::this_thread::get_id();
    // The flag is only ever cleared, so a single task on the main thread is enough to fail the
    // test.
    for (int i = 0; i < 20; ++i) {
        engine::TaskPool::Run([&] {
            if (std::this_thread::get_id() == main)
                offMainThread = false;
            ++ran;
        });
    }
    engine::TaskPool::Run([] { throw std::runtime_error("task broke"); });
    // The tasks hold references to the locals above, so they must be done before the counters are
    // read and before the test returns.
    engine::TaskPool::WaitIdle();
    EXPECT_EQ(ran, 20);
    EXPECT_TRUE(offMainThread);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "task broke"));
}

} // namespace
