/*
 * Checks the life cycle of VideoPlayer: preparing, starting, looping, stopping, failing and being
 * destroyed. The catalogue supplies a duration for each URL. Most tests move time by stepping the
 * video clock directly, and the last one runs whole world frames instead. The fixture's handlers
 * append a word to events for each callback, so a test can compare the exact sequence.
 */
#include "Platform/Video/VideoPlayer.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Video/MediaCatalogue.h"
#include "Platform/Video/VideoClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using video::MediaCatalogue;
using video::VideoClock;
using video::VideoPlayer;

namespace {

constexpr const char* IntroUrl = "streaming/intro.mp4";

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        MediaCatalogue::Clear();
        MediaCatalogue::Register(IntroUrl, 2.0);
        object = engine::SceneObject::Create("video");
        player = object->AddComponent<VideoPlayer>();
        player->SetUrl(IntroUrl);
        // These handlers are added first, so they record an event before any handler that a test
        // adds later gets to react to it.
        player->prepareCompleted.Add([this](VideoPlayer&) { events.push_back("prepared"); });
        player->started.Add([this](VideoPlayer&) { events.push_back("started"); });
        player->loopPointReached.Add([this](VideoPlayer&) { events.push_back("loop"); });
        player->errorReceived.Add([this](VideoPlayer&, const std::string&) { events.push_back("error"); });
    }
    void TearDown() override {
        engine::World::Reset();
        MediaCatalogue::Clear();
    }

    // Advances only the video clock, so no other part of the world runs between two checks.
    void Step(float seconds) { VideoClock::Instance().Advance(seconds); }

    engine::SceneObject* object = nullptr;
    VideoPlayer* player = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(VideoPlayerTest, PlayPreparesStartsAndStopsAtTheEndOfTheMedia) {
    // Playing is reported as soon as Play is called, but preparation waits for the next clock
    // step. Until then the length reads 0.
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_DOUBLE_EQ(player->GetLength(), 0.0);

    Step(0.1f);
    EXPECT_EQ(events, (Events{"prepared", "started"}));
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_DOUBLE_EQ(player->GetLength(), 2.0);
    // The step that completes the preparation also starts playback, and its own 0.1 s is not
    // counted.
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.0);

    Step(1.5f);
    EXPECT_NEAR(player->GetTime(), 1.5, 1e-6);
    // 1.5 + 0.75 runs past the 2 s of media. The time is held at 2.0, and the loop point is
    // reported even though the player does not loop.
    Step(0.75f);
    EXPECT_EQ(events, (Events{"prepared", "started", "loop"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->GetTime(), 2.0);
    Step(1.0f);
    EXPECT_EQ(events.size(), 3u);

    player->Play();
    Step(0.1f);
    EXPECT_EQ(events.back(), "started");
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.0);
}

TEST_F(VideoPlayerTest, LoopingPlayerWrapsAndReportsEachLoopPoint) {
    player->SetIsLooping(true);
    player->Play();
    // A step of zero is enough to prepare and start, which keeps the sums below exact.
    Step(0.0f);
    Step(1.5f);
    Step(1.0f);
    EXPECT_TRUE(player->IsPlaying());
    // 1.5 + 1.0 = 2.5 wraps to 0.5 with one loop point. The next 2.0 again gives 2.5 and the
    // second loop point.
    EXPECT_NEAR(player->GetTime(), 0.5, 1e-6);
    Step(2.0f);
    EXPECT_EQ(events, (Events{"prepared", "started", "loop", "loop"}));
}

TEST_F(VideoPlayerTest, UnknownOrMissingUrlFailsPreparationWithAnError) {
    for (std::string url : {std::string("streaming/missing.mp4"), std::string()}) {
        SCOPED_TRACE(url);
        events.clear();
        player->SetUrl(url);
        std::string message;
        int id = player->errorReceived.Add([&](VideoPlayer&, const std::string& text) { message = text; });
        engine::LogCapture capture;
        player->Play();
        Step(0.1f);
        EXPECT_EQ(events, (Events{"error"}));
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_FALSE(player->IsPrepared());
        EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
        EXPECT_FALSE(message.empty());
        // Every string contains the empty string, so this check would prove nothing for the empty
        // URL.
        if (!url.empty()) {
            EXPECT_NE(message.find(url), std::string::npos);
        }
        // The handler refers to this pass's message, so it must be removed before the next URL is
        // tried.
        player->errorReceived.Remove(id);
        Step(0.1f);
        // A failed preparation is not retried: a further step raises no second error.
        EXPECT_EQ(events.size(), 1u);
    }
}

TEST_F(VideoPlayerTest, StopAndANewUrlDropThePreparation) {
    player->Play();
    Step(0.1f);
    Step(0.5f);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.0);

    player->Play();
    Step(0.1f);
    // Setting the URL it already has leaves playback alone. Only a different one stops the player
    // and drops its preparation.
    player->SetUrl(IntroUrl);
    EXPECT_TRUE(player->IsPlaying());
    player->SetUrl("streaming/other.mp4");
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
}

TEST_F(VideoPlayerTest, PrepareAloneDoesNotStart) {
    player->Prepare();
    Step(0.1f);
    Step(0.5f);
    EXPECT_EQ(events, (Events{"prepared"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.0);
}

TEST_F(VideoPlayerTest, DisabledPlayerDoesNotPlayAndDisablingStopsIt) {
    player->Play();
    Step(0.1f);
    player->SetEnabled(false);
    EXPECT_FALSE(player->IsPlaying());
    // The capture starts after the disabling, so the one warning comes from calling Play on a
    // disabled player.
    engine::LogCapture capture;
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 1u);
}

TEST_F(VideoPlayerTest, HandlerThatDestroysThePlayerAtOnceIsSafe) {
    // This runs after the fixture's own handler, so "prepared" is recorded before the object is
    // destroyed, and "started" must not follow. The second step then runs the clock without the
    // player. From here on object and player dangle.
    player->prepareCompleted.Add([this](VideoPlayer&) { engine::Object::DestroyImmediate(object); });
    player->Play();
    Step(0.1f);
    EXPECT_EQ(events, (Events{"prepared"}));
    Step(0.1f);
}

TEST_F(VideoPlayerTest, SettingsAreKeptPerTrackAndTargetTextureIsAWeakHandle) {
    EXPECT_FALSE(player->GetDirectAudioMute(0));
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 1.0f);
    player->SetDirectAudioMute(0, true);
    player->SetDirectAudioVolume(1, 0.25f);
    // Volumes are capped at 1, so 3.0 reads back as 1.0. The other tracks keep their own values.
    player->SetDirectAudioVolume(2, 3.0f);
    EXPECT_TRUE(player->GetDirectAudioMute(0));
    EXPECT_FALSE(player->GetDirectAudioMute(1));
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(1), 0.25f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(2), 1.0f);

    player->SetAspectRatio(video::VideoAspectRatio::Stretch);
    EXPECT_EQ(player->GetAspectRatio(), video::VideoAspectRatio::Stretch);
    auto texture = std::make_unique<render::RenderTexture>(render::RenderTextureDescriptor{
        .width = 320, .height = 180, .colorFormat = render::RenderTextureFormat::RGB111110Float});
    player->SetTargetTexture(texture.get());
    EXPECT_EQ(player->GetTargetTexture(), texture.get());
    // Nobody clears the player's target here; the getter itself notices that the texture is gone.
    engine::Object::DestroyImmediate(texture.get());
    EXPECT_EQ(player->GetTargetTexture(), nullptr);
}

TEST(MediaCatalogue, RefusesDurationsThatAreNotAboveZero) {
    MediaCatalogue::Clear();
    engine::LogCapture capture;
    EXPECT_FALSE(MediaCatalogue::Register("a.mp4", 0.0));
    EXPECT_FALSE(MediaCatalogue::Register("b.mp4", -1.0));
    EXPECT_TRUE(MediaCatalogue::Register("c.mp4", 3.5));
    // Each refused duration logs one error, and neither leaves an entry behind.
    EXPECT_EQ(capture.Count(engine::LogType::Error), 2u);
    EXPECT_FALSE(MediaCatalogue::FindDuration("a.mp4").has_value());
    EXPECT_EQ(MediaCatalogue::FindDuration("c.mp4"), 3.5);
    MediaCatalogue::Unregister("c.mp4");
    EXPECT_FALSE(MediaCatalogue::FindDuration("c.mp4").has_value());
}

namespace {

class FrameWatcher : public engine::Component {
public:
    std::vector<uint64_t> endOfFrames;

    // Suspends until the current frame ends and then notes the frame number, which shows in which
    // frame the routine was resumed.
    engine::Routine RecordEndOfFrame() {
        co_await engine::EndOfFrame();
        endOfFrames.push_back(engine::Time::GetFrameCount());
    }
};

} // namespace

TEST_F(VideoPlayerTest, WorldFramesDriveThePlayerInRealTimeAndEventRoutinesReachTheSameFrameEnd) {
    auto* watcher = object->AddComponent<FrameWatcher>();
    uint64_t startedFrame = 0;
    player->started.Add([&](VideoPlayer&) {
        startedFrame = engine::Time::GetFrameCount();
        watcher->StartRoutine(watcher->RecordEndOfFrame());
    });
    // With scaled time frozen, the player can only advance if it follows real time.
    engine::Time::SetTimeScale(0.0f);
    player->Play();
    // This frame prepares and starts the player, so only the 0.25 s of the next one count towards
    // its time.
    engine::World::RunFrame(0.1f);
    engine::World::RunFrame(0.25f);
    engine::Time::SetTimeScale(1.0f);

    ASSERT_NE(startedFrame, 0u);
    // One entry equal to the starting frame shows that a routine begun inside the callback still
    // gets that frame's end, not the next one's.
    EXPECT_EQ(watcher->endOfFrames, std::vector<uint64_t>{startedFrame});
    EXPECT_NEAR(player->GetTime(), 0.25, 1e-6);
}
