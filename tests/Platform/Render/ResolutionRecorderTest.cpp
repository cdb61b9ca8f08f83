/*
 * Checks that resolution requests are recorded with their size, their frame and the phase that ran
 * before them, while only a valid size changes the engine's screen info. Requests come from plain
 * calls outside a frame, from a component's Update, from a phase hook and from a routine that
 * resumes at frame ends. Recorder, world and screen info are static, so the fixture resets them
 * before each test.
 */
#include "Platform/Render/ResolutionRecorder.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/Screen.h"

#include <gtest/gtest.h>

using engine::FramePhase;
using engine::World;
using render::ResolutionRecorder;
using render::ResolutionRequest;
using render::Screen;

namespace {

// Makes one request on its first Update and stays quiet afterwards, so running more frames adds
// nothing to the record. It also serves as the host for a routine.
class SetsResolutionInUpdate : public engine::Component {
protected:
    void Update() override {
        if (!done) {
            done = true;
            Screen::SetResolution(1000, 500, true);
        }
    }

private:
    bool done = false;
};

// The first request follows one frame end and the second follows five more, so their frame numbers
// differ by 5. The heights 1279 and 1280 tell the two apart.
engine::Routine SetAtEndOfFrame() {
    co_await engine::EndOfFrame();
    Screen::SetResolution(720, 1279, true);
    for (int i = 0; i < 5; ++i) {
        co_await engine::EndOfFrame();
    }
    Screen::SetResolution(720, 1280, true);
}

class ResolutionRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResolutionRecorder::Instance().Clear();
        World::Reset();
        engine::ScreenInfo::Reset();
    }
    // The recorder keeps its entries here, as SetUp clears it before the next test of this
    // fixture.
    void TearDown() override {
        World::Reset();
        engine::ScreenInfo::Reset();
    }
};

} // namespace

TEST_F(ResolutionRecorderTest, OutsideAFrameIsRecordedWithoutAPhaseAndAppliedToTheScreen) {
    Screen::SetResolution(800, 600, false);
    // An unusable size is still recorded as it was passed.
    Screen::SetResolution(0, -1, true);
    const auto& requests = ResolutionRecorder::Instance().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].width, 800);
    EXPECT_EQ(requests[0].height, 600);
    EXPECT_FALSE(requests[0].fullScreen);
    EXPECT_FALSE(requests[0].inFrame);
    EXPECT_FALSE(requests[0].afterPhase.has_value());
    EXPECT_EQ(requests[1].height, -1);
    // Only the valid size reaches the screen.
    EXPECT_EQ(engine::ScreenInfo::Current().width, 800);
    EXPECT_EQ(engine::ScreenInfo::Current().height, 600);
    EXPECT_FALSE(engine::ScreenInfo::Current().fullScreen);
}

TEST_F(ResolutionRecorderTest, EachRequestCarriesItsFrameAndThePhaseBeforeIt) {
    bool set = false;
    // The flag limits the hook to a single request even if it is called again.
    int hook = World::AddPhaseHook(FramePhase::Animation, [&set](float, float) {
        if (!set) {
            set = true;
            Screen::SetResolution(640, 480, true);
        }
    });
    engine::SceneObject* object = engine::SceneObject::Create("resolution");
    object->AddComponent<SetsResolutionInUpdate>();
    World::RunFrame(0.02f);
    // The hook holds a reference to a local flag, so it must be gone before this function returns.
    World::RemovePhaseHook(hook);

    const auto& requests = ResolutionRecorder::Instance().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].width, 1000);
    EXPECT_TRUE(requests[0].inFrame);
    // Update runs once Input is done and before any later phase has finished, which places this
    // request ahead of the one made by the hook.
    EXPECT_EQ(requests[0].afterPhase, FramePhase::Input);
    EXPECT_EQ(requests[1].width, 640);
    EXPECT_EQ(requests[1].afterPhase, FramePhase::Animation);
    EXPECT_EQ(requests[0].frame, requests[1].frame);
}

TEST_F(ResolutionRecorderTest, EndOfFrameRoutinePinsBothCallsSixFrameEndsApart) {
    engine::SceneObject* object = engine::SceneObject::Create("nudge");
    auto* host = object->AddComponent<SetsResolutionInUpdate>();
    World::RunFrame(0.02f); // the host's own Update request
    // Drops the 1000x500 request, which would otherwise take index 0 below.
    ResolutionRecorder::Instance().Clear();
    host->StartRoutine(SetAtEndOfFrame());
    // Six frames are enough for both requests; the two extra ones show that no third follows.
    for (int i = 0; i < 8; ++i) {
        World::RunFrame(0.02f);
    }
    const auto& requests = ResolutionRecorder::Instance().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].height, 1279);
    EXPECT_EQ(requests[1].height, 1280);
    EXPECT_EQ(requests[1].frame - requests[0].frame, 5u);
    for (const ResolutionRequest& request : requests) {
        // A routine waiting for the end of the frame resumes after rendering, so Render is the
        // last phase noted.
        EXPECT_EQ(request.afterPhase, FramePhase::Render);
    }
}
