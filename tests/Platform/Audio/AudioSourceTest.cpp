/*
 * Drives an AudioSource through play, delay, pause, stop, looping and pitch, and checks the time
 * it reports. The source does not advance by itself: the tests move the shared AudioClock by hand
 * through Advance, or let World::RunFrame do it. The fixture gives each test a fresh world with
 * one source holding a clip of 2 seconds, and the expected times follow from that length.
 */
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioClock.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <memory>

using audio::AudioClip;
using audio::AudioClock;
using audio::AudioSource;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // The world is reset first so that sources left by an earlier test are gone from it. The
    // fixture keeps plain pointers to the object and source, which are valid until the next reset.
    void SetUp() override {
        engine::World::Reset();
        object = engine::SceneObject::Create("speaker");
        source = object->AddComponent<AudioSource>();
        clip = std::make_unique<AudioClip>("click", 2.0f);
        source->SetClip(clip.get());
    }
    // Runs before the clip member is destroyed, so the source goes first.
    void TearDown() override { engine::World::Reset(); }

    // Moves the one clock shared by all sources, without running a world frame.
    void Advance(float seconds) { AudioClock::Instance().Advance(seconds); }

    engine::SceneObject* object = nullptr;
    AudioSource* source = nullptr;
    std::unique_ptr<AudioClip> clip;
};

} // namespace

// After 0.5 + 1.4 = 1.9 seconds the clip is still running; the last 0.1 reaches its length of 2,
// which stops the source and rewinds it.
TEST_F(AudioSourceTest, NonLoopingSourceStopsAtTheClipsEndWithTimeBackToZero) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Advance(0.5f);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.5f);
    Advance(1.4f);
    EXPECT_TRUE(source->IsPlaying());
    Advance(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsItsTime) {
    source->SetLoop(true);
    source->Play();
    Advance(1.5f);
    Advance(1.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.5f, 1e-5f);
    Advance(4.25f);
    EXPECT_NEAR(source->GetTime(), 0.75f, 1e-5f);
}

TEST_F(AudioSourceTest, DelayedSourceIsPlayingWithTimeHeldAtZeroUntilTheDelayEnds) {
    source->PlayDelayed(1.0f);
    EXPECT_TRUE(source->IsPlaying());
    Advance(0.6f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
    source->SetTime(0.5f); // a start position chosen during the delay
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
    // Of this step, 0.4 uses up the rest of the delay and 0.2 is played. Playback starts from the
    // chosen 0.5, which gives 0.7; the next 1.3 then reaches the end.
    Advance(0.6f);
    EXPECT_NEAR(source->GetTime(), 0.7f, 1e-5f);
    Advance(1.3f);
    EXPECT_FALSE(source->IsPlaying());
}

// At pitch 2, half a second of clock time moves the clip by a full second. Pitch 0 freezes the
// time, yet the source still counts as playing, unlike a paused one.
TEST_F(AudioSourceTest, PitchScalesTheClockAndZeroHoldsIt) {
    source->SetPitch(2.0f);
    source->Play();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(source->GetTime(), 1.0f);
    source->SetPitch(0.0f);
    Advance(5.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 1.0f);
}

TEST_F(AudioSourceTest, PauseHoldsTheClockAndStopResetsIt) {
    source->Play();
    Advance(0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Clock time that passes during a pause is lost to the source: it resumes at 0.5, not 1.5.
    Advance(1.0f);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.5f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Advance(0.25f);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.75f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
}

// Times outside 0 to 2 are pulled to the nearer end, even on a source that does not loop.
TEST_F(AudioSourceTest, TimeIsClampedToTheClip) {
    source->Play();
    source->SetTime(5.0f);
    EXPECT_FLOAT_EQ(source->GetTime(), 2.0f);
    source->SetTime(-1.0f);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnADisabledSource) {
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    source->SetClip(clip.get());
    source->SetEnabled(false);
    // Created after the source is disabled, so the one warning it counts comes from Play.
    engine::LogCapture capture;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 1u);
}

TEST_F(AudioSourceTest, DisablingAChangingClipOrALostClipStopsPlayback) {
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());

    source->SetEnabled(true);
    source->Play();
    // Setting the clip that is already in place must not interrupt playback; only a different one
    // does.
    source->SetClip(clip.get());
    EXPECT_TRUE(source->IsPlaying());
    AudioClip other("other", 1.0f);
    source->SetClip(&other);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    // The clip variable still exists on the stack, but the source already reads its reference as
    // null. The next clock step then finds the source without a clip.
    engine::Object::DestroyImmediate(&other);
    EXPECT_EQ(source->GetClip(), nullptr);
    Advance(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

// With a time scale of 0 the game stands still, but two frames of 0.25 still add 0.5 to the audio
// time.
TEST_F(AudioSourceTest, WorldFramesMoveTheClockInRealTimeEvenWhenTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    source->Play();
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.5f);
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

// The second source is destroyed while playing. The clock must pass over it and still move the
// remaining one.
TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheClock) {
    engine::SceneObject* second = engine::SceneObject::Create("second");
    AudioSource* other = second->AddComponent<AudioSource>();
    other->SetClip(clip.get());
    other->Play();
    engine::Object::DestroyImmediate(second);
    source->Play();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.5f);
}

// Volume is held to 0 to 1, while pitch is cut off at 3 and spatial blend at 1. The distances used
// here come back unchanged.
TEST_F(AudioSourceTest, SettingsKeepToTheirRanges) {
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
    source->SetVolume(-0.5f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.0f);
    source->SetPitch(7.0f);
    EXPECT_FLOAT_EQ(source->GetPitch(), 3.0f);
    source->SetSpatialBlend(2.0f);
    EXPECT_FLOAT_EQ(source->GetSpatialBlend(), 1.0f);
    source->SetRolloffMode(audio::AudioRolloffMode::Linear);
    source->SetMinDistance(2.0f);
    source->SetMaxDistance(40.0f);
    EXPECT_EQ(source->GetRolloffMode(), audio::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(source->GetMinDistance(), 2.0f);
    EXPECT_FLOAT_EQ(source->GetMaxDistance(), 40.0f);
    EXPECT_NE(object->AddComponent<audio::AudioListener>(), nullptr);
}
