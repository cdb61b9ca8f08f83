/*
 * Exercises the sound manager through its pool of audio sources: a test fills a PlaySoundParam,
 * plays it, runs frames, and then reads the source at a pool index, the returned instance id and
 * the package's handle count. An id of 0 means that nothing was played, while a positive one names
 * the sound for StopSound and the per-sound mute. The test groups are aliases of one fixture and
 * cover pool reuse, loading, completion, fades, and channel volumes and mutes. Many checks depend
 * on clip lengths and on the 1/8 s frame, so changing either shifts the moments at which they
 * look.
 */
#include "tests/Scripts/Framework/Sound/SoundFixture.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using PoolTest = SoundTest;
using LoadTest = SoundTest;
using CompletionTest = SoundTest;
using FadeTest = SoundTest;
using ChannelTest = SoundTest;

TEST_F(PoolTest, InstanceIdsStartAtOneAndAReusedEntryGetsAFreshOne) {
    EXPECT_EQ(Manager().PlaySound(Param("effect")), 1);
    EXPECT_EQ(Manager().PlaySound(Param("effect")), 2);
    // Stopping frees entry 0, which the next sound takes: the pool stays at 2 entries, while the
    // id moves on to 3 instead of repeating 1.
    Manager().StopSound(1, false);
    EXPECT_EQ(Manager().PlaySound(Param("blip")), 3);
    EXPECT_EQ(PoolSize(), 2u);
    EXPECT_EQ(Source(0).GetClip()->GetName(), "blip");
    EXPECT_TRUE(Source(1).IsPlaying());
}

TEST_F(PoolTest, ThirtyOneShotsFillThePoolButMusicAndLoopsStillGetEntries) {
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(Manager().PlaySound(Param("effect")), i + 1);
    }
    // The thirty-first one-shot is refused rather than growing the pool. It uses up no instance id
    // either, since the music below gets 31.
    EXPECT_EQ(Manager().PlaySound(Param("effect")), 0);
    EXPECT_EQ(PoolSize(), 30u);

    PlaySoundParam music = Param("music");
    music.isMusic = true;
    EXPECT_EQ(Manager().PlaySound(music), 31);
    PlaySoundParam loop = Param("blip");
    loop.loop = true;
    EXPECT_EQ(Manager().PlaySound(loop), 32);
    EXPECT_EQ(PoolSize(), 32u);

    // Once one-shots end, their entries serve again.
    Seconds(1.25f);
    EXPECT_EQ(Manager().PlaySound(Param("effect")), 33);
    EXPECT_EQ(PoolSize(), 32u);
    // The first argument picks the channel: false stops the sounds, true the music. Both calls are
    // needed before the handle count can drop to 0.
    Manager().StopAllSound(false, false);
    Manager().StopAllSound(true, false);
    EXPECT_EQ(HandleCount(), 0u);
}

TEST_F(PoolTest, MaxNumLimitsSoundsOfOneIdUntilOneStops) {
    PlaySoundParam limited = Param("effect", 9);
    limited.maxNum = 2;
    const int32_t first = Manager().PlaySound(limited);
    EXPECT_GT(Manager().PlaySound(limited), 0);
    EXPECT_EQ(Manager().PlaySound(limited), 0);
    EXPECT_GT(Manager().PlaySound(Param("effect", 10)), 0) << "other ids are not limited";
    // Stopping one brings the count of id 9 from 2 to 1, so exactly one more fits before the limit
    // refuses again.
    Manager().StopSound(first, false);
    EXPECT_GT(Manager().PlaySound(limited), 0);
    EXPECT_EQ(Manager().PlaySound(limited), 0);
}

TEST_F(LoadTest, AFailedLoadEndsTheEntryAndGivesItsCountBack) {
    struct Case {
        const char* clip;
        bool sync;
    };
    const Case cases[] = {{"broken", true}, {"missing", true}, {"broken", false}, {"missing", false}};
    int32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + (c.sync ? " sync" : " async"));
        log.Clear();
        PlaySoundParam failing = Param(c.clip, ++id);
        failing.isSync = c.sync;
        failing.maxNum = 1;
        // A synchronous load fails inside PlaySound, so the call itself gives 0. An asynchronous
        // one has already handed out an id by then, and its failure shows after the next frame.
        const int32_t instanceId = Manager().PlaySound(failing);
        if (c.sync) {
            EXPECT_EQ(instanceId, 0);
        } else {
            EXPECT_GT(instanceId, 0);
            Frames(1);
        }
        EXPECT_FALSE(Source(0).IsPlaying());
        // Comparing the two booleans checks both directions: a missing clip must log this error,
        // and a broken one must not.
        EXPECT_EQ(log.Contains(engine::LogType::Error, "the content has no sound named missing"),
                  std::string(c.clip) == "missing");
        PlaySoundParam next = Param("effect", id);
        next.maxNum = 1;
        const int32_t played = Manager().PlaySound(next);
        EXPECT_GT(played, 0) << "the failed load still holds the id's count";
        EXPECT_EQ(PoolSize(), 1u) << "the failed entry is free again";
        Manager().StopSound(played, false);
    }
    EXPECT_EQ(HandleCount(), 0u);
}

TEST_F(LoadTest, WithoutADefaultPackageNothingPlays) {
    assets::AssetSystem::SetDefaultPackage(nullptr);
    PlaySoundParam param = Param("effect");
    param.maxNum = 1;
    EXPECT_EQ(Manager().PlaySound(param), 0);
    EXPECT_EQ(Manager().PlaySound(param), 0);
    EXPECT_FALSE(Source(0).IsPlaying());
}

TEST_F(LoadTest, ALateClipForAStoppedRequestIsReleasedAndDropped) {
    PlaySoundParam late = Param("music");
    late.isSync = false;
    const int32_t instanceId = Manager().PlaySound(late);
    ASSERT_GT(instanceId, 0);
    // The handle is open from the start of the load, before the clip arrives, so stopping the
    // request early still leaves a handle that has to be released.
    EXPECT_EQ(HandleCount(), 1u);
    Manager().StopSound(instanceId, true);
    Frames(1);
    EXPECT_FALSE(Source(0).IsPlaying());
    EXPECT_EQ(Source(0).GetClip(), nullptr);
    EXPECT_EQ(HandleCount(), 0u);
}

TEST_F(LoadTest, ALateClipLeavesTheEntrysNewSoundAloneEvenUnderTheSameInstanceId) {
    // The scripts may choose instance ids, so an id match does not prove the request is current.
    for (int32_t chosen : {0, 77}) {
        SCOPED_TRACE(chosen);
        PlaySoundParam old = Param("music", 1);
        old.isSync = false;
        // With 0 the manager picks the ids itself; with 77 the old and the new sound share one id,
        // so comparing ids cannot tell the two requests apart.
        old.instanceId = chosen;
        int oldCompletions = 0;
        old.onMusicComplete = [&] { ++oldCompletions; };
        const int32_t oldId = Manager().PlaySound(old);
        Manager().StopSound(oldId, false);

        PlaySoundParam replacement = Param("effect", 2);
        replacement.instanceId = chosen;
        replacement.maxNum = 1;
        const int32_t newId = Manager().PlaySound(replacement);
        ASSERT_GT(newId, 0);
        EXPECT_EQ(PoolSize(), 1u);

        // This frame lets the old music load arrive at an entry that now plays the effect. The
        // late clip's handle has to go and the effect's has to stay, hence a count of 1.
        Frames(1);
        EXPECT_EQ(Source(0).GetClip()->GetName(), "effect");
        EXPECT_TRUE(Source(0).IsPlaying());
        EXPECT_EQ(HandleCount(), 1u);
        // Dropping the late clip must not lower the count of the sound that now owns the entry; if
        // it did, this request would get past the limit of 1.
        EXPECT_EQ(Manager().PlaySound(replacement), 0) << "id 2 still counts its one sound";
        Manager().StopSound(newId, false);
        Frames(1);
        EXPECT_EQ(oldCompletions, 0);
        EXPECT_EQ(HandleCount(), 0u);
    }
}

TEST_F(LoadTest, AnAsyncClipPlaysOnTheFrameItArrives) {
    PlaySoundParam param = Param("effect");
    param.isSync = false;
    ASSERT_GT(Manager().PlaySound(param), 0);
    EXPECT_FALSE(Source(0).IsPlaying());
    Frames(1);
    EXPECT_TRUE(Source(0).IsPlaying());
}

TEST_F(LoadTest, ALoadPendingWhenTheManagerGoesIsReleased) {
    PlaySoundParam param = Param("effect");
    param.isSync = false;
    ASSERT_GT(Manager().PlaySound(param), 0);
    // Takes the manager away while the load is pending. The frames that follow give the load time
    // to finish with no manager left to receive the clip.
    engine::Object::DestroyImmediate(&Manager().GetSceneObject());
    Frames(2);
    EXPECT_EQ(HandleCount(), 0u);
}

TEST_F(CompletionTest, ASoundThatEndsByItselfCallsBackOnceAStoppedOneNever) {
    int ended = 0;
    int stopped = 0;
    PlaySoundParam natural = Param("effect");
    natural.onMusicComplete = [&] { ++ended; };
    PlaySoundParam cut = Param("effect");
    cut.onMusicComplete = [&] { ++stopped; };
    Manager().PlaySound(natural);
    const int32_t cutId = Manager().PlaySound(cut);
    // Both effects last 1 s. One is cut after 0.25 s, and the three seconds after that leave time
    // for a stray or repeated callback to show up in the counters.
    Frames(2);
    Manager().StopSound(cutId, true);
    Seconds(3.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(HandleCount(), 0u);
}

TEST_F(CompletionTest, ASoundStartedByTheCallbackKeepsItsOwnCount) {
    PlaySoundParam first = Param("blip", 5);
    first.maxNum = 1;
    PlaySoundParam second = Param("effect", 6);
    second.maxNum = 1;
    // The ended entry and its count have to be given up before this callback runs. Otherwise the
    // effect would need a second entry, or a count dropped afterwards could be taken from id 6,
    // which now owns the entry, instead of id 5.
    first.onMusicComplete = [&] { EXPECT_GT(Manager().PlaySound(second), 0); };
    ASSERT_GT(Manager().PlaySound(first), 0);
    // Takes the 0.5 s blip past its end, while the 1 s effect started by its callback is still
    // playing.
    Seconds(0.75f);
    ASSERT_EQ(PoolSize(), 1u) << "the callback's sound took the ended entry";
    EXPECT_EQ(Source(0).GetClip()->GetName(), "effect");
    EXPECT_EQ(Manager().PlaySound(second), 0) << "id 6 is still playing";
    // Cleared so that this blip does not start another effect when it ends.
    first.onMusicComplete = nullptr;
    EXPECT_GT(Manager().PlaySound(first), 0) << "id 5 ended";
}

TEST_F(CompletionTest, DelayedSoundsCountAsPlayingFromTheStart) {
    PlaySoundParam delayed = Param("blip");
    delayed.delay = 0.5f;
    int ended = 0;
    delayed.onMusicComplete = [&] { ++ended; };
    Manager().PlaySound(delayed);
    // The delay and the blip last 0.5 s each. At 0.5 s the source reports playing with its time
    // still at 0, at 1 s the end has not been reported yet, and two more frames bring the
    // callback.
    Seconds(0.5f);
    EXPECT_TRUE(Source(0).IsPlaying());
    EXPECT_EQ(Source(0).GetTime(), 0.0f);
    Seconds(0.5f);
    EXPECT_EQ(ended, 0);
    Frames(2);
    EXPECT_EQ(ended, 1);
}

TEST_F(CompletionTest, ARandomStartStaysInsideTheClip) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // Seeding on each pass makes a failure repeatable from the seed that the check prints.
        engine::Random::InitState(seed);
        PlaySoundParam param = Param("effect");
        // An offset of 5 s reaches beyond the 1 s clip, so the clip's length has to bound the
        // random start. With 0.5 below, the offset itself is the bound.
        param.offset = 5.0f;
        const int32_t instanceId = Manager().PlaySound(param);
        EXPECT_LT(Source(0).GetTime(), 1.0f) << seed;
        Manager().StopSound(instanceId, false);

        param.offset = 0.5f;
        Manager().PlaySound(param);
        EXPECT_LE(Source(0).GetTime(), 0.5f) << seed;
        Manager().StopAllSound(false, false);
    }
}

TEST_F(FadeTest, AFadeInRisesFromSilenceToTheSoundsVolume) {
    Manager().SetSoundVolume(0.5f);
    PlaySoundParam param = Param("music");
    param.volume = 0.8f;
    param.fadeIn = 1.0f;
    Manager().PlaySound(param);
    EXPECT_EQ(Source(0).GetVolume(), 0.0f);
    float last = 0.0f;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        EXPECT_GE(Source(0).GetVolume(), last);
        last = Source(0).GetVolume();
    }
    // The sound's 0.8 times the channel's 0.5 is 0.4, reached after eight frames of 1/8 s, which
    // is the whole 1 s fade.
    EXPECT_FLOAT_EQ(last, 0.4f);
}

TEST_F(FadeTest, AFadeOutBeforeTheNaturalEndThenTheCallback) {
    PlaySoundParam param = Param("effect");
    param.fadeOut = 0.5f;
    int ended = 0;
    param.onMusicComplete = [&] { ++ended; };
    Manager().PlaySound(param);
    // The 1 s effect fades over its last 0.5 s: the volume is still full at 0.5 s, has begun to
    // fall at 0.75 s, and by 1.25 s the sound has ended and called back.
    Seconds(0.5f);
    EXPECT_EQ(Source(0).GetVolume(), 1.0f);
    Frames(2);
    EXPECT_LT(Source(0).GetVolume(), 1.0f);
    EXPECT_EQ(ended, 0);
    Seconds(0.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Source(0).IsPlaying());
}

TEST_F(FadeTest, AStopWithFadeFadesOnlyWhenThereIsAFadeAndAClip) {
    struct Case {
        const char* name;
        float fadeOut;
        bool sync;
        bool fades;
    };
    const Case cases[] = {
        {"playing with a fade", 0.5f, true, true},
        {"playing without a fade", 0.0f, true, false},
        {"still loading", 0.5f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySoundParam param = Param("music");
        param.fadeOut = c.fadeOut;
        param.isSync = c.sync;
        const int32_t instanceId = Manager().PlaySound(param);
        Manager().StopSound(instanceId, true);
        EXPECT_EQ(Source(0).IsPlaying(), c.fades);
        // Outlasts the 0.5 s fade, and in the loading case gives the pending clip time to arrive
        // at an entry that is already stopped.
        Seconds(0.75f);
        EXPECT_FALSE(Source(0).IsPlaying());
        EXPECT_EQ(Source(0).GetClip(), nullptr);
        EXPECT_EQ(HandleCount(), 0u);
    }
}

TEST_F(FadeTest, AFadeOutEndsARunningFadeIn) {
    PlaySoundParam param = Param("music");
    param.fadeIn = 2.0f;
    param.fadeOut = 1.0f;
    const int32_t instanceId = Manager().PlaySound(param);
    Seconds(1.0f);
    const float reached = Source(0).GetVolume();
    ASSERT_GT(reached, 0.0f);
    // The stop comes halfway through the 2 s fade-in, so the fade-out has to start from the volume
    // reached; a jump to full volume would break the falling sequence checked below.
    Manager().StopSound(instanceId, true);
    // A single running tween shows that the fade-in was ended. Left running, it would raise the
    // volume that the fade-out lowers.
    EXPECT_EQ(tween::TweenManager::Instance().RunningCount(), 1u);
    float last = reached;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        EXPECT_LE(Source(0).GetVolume(), last);
        last = Source(0).GetVolume();
    }
    EXPECT_FALSE(Source(0).IsPlaying());
}

TEST_F(FadeTest, AChannelVolumeSetDuringAFadeHolds) {
    for (bool fadingIn : {true, false}) {
        SCOPED_TRACE(fadingIn ? "fade-in" : "fade-out");
        PlaySoundParam param = Param("music");
        param.volume = 0.8f;
        (fadingIn ? param.fadeIn : param.fadeOut) = 1.0f;
        const int32_t instanceId = Manager().PlaySound(param);
        if (!fadingIn) {
            Manager().StopSound(instanceId, true);
        }
        // Halfway through the 1 s fade the volume lies strictly between 0 and 0.8 in either
        // direction, so the change below lands in the middle of it.
        Seconds(0.5f);
        const float before = Source(0).GetVolume();
        ASSERT_GT(before, 0.0f);
        ASSERT_LT(before, 0.8f);

        Manager().SetSoundVolume(0.5f);
        // The new channel volume scales whatever the fade has reached, at once and without waiting
        // for the next frame.
        EXPECT_FLOAT_EQ(Source(0).GetVolume(), 0.5f * before);
        float last = Source(0).GetVolume();
        // Five frames carry the fade from 0.5 s to 1.125 s, past its end. A tween still working
        // towards the old 0.8 would break the ceiling of 0.8 times 0.5, which is 0.4.
        for (int i = 0; i < 5; ++i) {
            Frames(1);
            EXPECT_LE(Source(0).GetVolume(), 0.4f);
            if (fadingIn) {
                EXPECT_GE(Source(0).GetVolume(), last);
            } else {
                EXPECT_LE(Source(0).GetVolume(), last);
            }
            last = Source(0).GetVolume();
        }
        Seconds(0.5f);
        if (fadingIn) {
            EXPECT_FLOAT_EQ(Source(0).GetVolume(), 0.4f);
            Manager().StopSound(instanceId, false);
        } else {
            EXPECT_FALSE(Source(0).IsPlaying());
        }
        // Put back because the second pass expects its volumes relative to a full channel.
        Manager().SetSoundVolume(1.0f);
    }
}

TEST_F(FadeTest, StopAllSoundFadesEveryEntryOfTheChannelEvenWithASharedInstanceId) {
    PlaySoundParam effect = Param("music");
    // Two entries under one id mean that an id no longer singles out an entry, so stopping the
    // channel has to work entry by entry.
    effect.instanceId = 500;
    effect.fadeOut = 0.5f;
    Manager().PlaySound(effect);
    Manager().PlaySound(effect);
    PlaySoundParam music = Param("music");
    music.isMusic = true;
    Manager().PlaySound(music);

    Manager().StopAllSound(false, true);
    EXPECT_TRUE(Source(0).IsPlaying());
    EXPECT_TRUE(Source(1).IsPlaying()) << "both entries fade rather than one being cut";
    Frames(2);
    EXPECT_LT(Source(0).GetVolume(), 1.0f);
    EXPECT_LT(Source(1).GetVolume(), 1.0f);
    Seconds(0.5f);
    EXPECT_FALSE(Source(0).IsPlaying());
    EXPECT_FALSE(Source(1).IsPlaying());
    EXPECT_TRUE(Source(2).IsPlaying()) << "music is another channel";
}

TEST_F(ChannelTest, MutesFollowTheirChannels) {
    PlaySoundParam music = Param("music");
    music.isMusic = true;
    PlaySoundParam flat = Param("music");
    PlaySoundParam spatial = Param("music");
    spatial.is3D = true;
    Manager().PlaySound(music);
    Manager().PlaySound(flat);
    Manager().PlaySound(spatial);
    // Reads the mutes in pool order: music, flat sound, 3D sound.
    auto mutes = [&] {
        return std::vector<bool>{Source(0).GetMute(), Source(1).GetMute(), Source(2).GetMute()};
    };

    Manager().SetSoundMute(true);
    // The sound mute covers flat and 3D sounds alike, whereas the 3D mute further down reaches
    // just the third entry.
    EXPECT_EQ(mutes(), (std::vector<bool>{false, true, true}));
    Manager().SetSoundMute(false);
    Manager().SetSound3DMute(true);
    EXPECT_EQ(mutes(), (std::vector<bool>{false, false, true}));
    Manager().SetSound3DMute(false);
    Manager().SetMusicMute(true);
    EXPECT_EQ(mutes(), (std::vector<bool>{true, false, false}));
    Manager().SetMusicMute(false);

    // Setting the 3D mute to its current value leaves a per-sound mute alone.
    Manager().SetSoundMute(3, true);
    Manager().SetSound3DMute(false);
    // Instance id 3 is the entry at index 2, because ids count from one and the pool from zero.
    EXPECT_TRUE(Source(2).GetMute());
    Manager().SetSoundMute(3, false);
    EXPECT_FALSE(Source(2).GetMute());

    // A music entry unmuted one by one takes the sound channel's flag.
    Manager().SetSoundMute(true);
    Manager().SetSoundMute(1, false);
    EXPECT_TRUE(Source(0).GetMute());
}

TEST_F(ChannelTest, NewSoundsStartWithTheirChannelsState) {
    Manager().SetMusicVolume(0.5f);
    Manager().SetSoundVolume(0.25f);
    Manager().SetSound3DMute(true);
    PlaySoundParam music = Param("music");
    music.isMusic = true;
    music.volume = 0.8f;
    PlaySoundParam spatial = Param("music");
    spatial.is3D = true;
    Manager().PlaySound(music);
    Manager().PlaySound(spatial);
    EXPECT_FLOAT_EQ(Source(0).GetVolume(), 0.4f);
    EXPECT_FALSE(Source(0).GetMute());
    // A 3D sound takes its volume from the sound channel, here 0.25, but its mute from the 3D
    // flag.
    EXPECT_FLOAT_EQ(Source(1).GetVolume(), 0.25f);
    EXPECT_TRUE(Source(1).GetMute());

    // The entry has to remember its own volume of 0.8 apart from the product 0.4, so that a new
    // channel volume scales the original value: 0.8 times 1 gives 0.8 again.
    Manager().SetMusicVolume(1.0f);
    EXPECT_FLOAT_EQ(Source(0).GetVolume(), 0.8f);
    EXPECT_FLOAT_EQ(Source(1).GetVolume(), 0.25f);
}

TEST_F(ChannelTest, ThreeDimensionalSoundsArePlacedAndFollowUntilTheyStop) {
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    PlaySoundParam param = Param("music");
    param.is3D = true;
    param.minDist = 2.0f;
    param.maxDist = 40.0f;
    param.position = {1.0f, 2.0f, 3.0f};
    param.followTrans = &target->GetTransform();
    const int32_t instanceId = Manager().PlaySound(param);

    audio::AudioSource& source = Source(0);
    EXPECT_EQ(source.GetSpatialBlend(), 1.0f);
    EXPECT_EQ(source.GetRolloffMode(), audio::AudioRolloffMode::Linear);
    EXPECT_EQ(source.GetMinDistance(), 2.0f);
    EXPECT_EQ(source.GetMaxDistance(), 40.0f);
    EXPECT_EQ(source.GetTransform().GetPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    // The reference is used again after the stop and the next sound, which works because the pool
    // keeps the entry and its components for reuse.
    audio::ParentConstraint& constraint = Constraint(0);
    EXPECT_TRUE(constraint.IsEnabled());
    EXPECT_TRUE(constraint.GetConstraintActive());
    ASSERT_EQ(constraint.GetSourceCount(), 1);
    EXPECT_EQ(constraint.GetSource(0).sourceTransform.Get(), &target->GetTransform());
    EXPECT_EQ(constraint.GetSource(0).weight, 1.0f);

    // Stopping has to remove the constraint's source as well as disable it, or a later 3D sound in
    // this entry would start with the old target still attached.
    Manager().StopSound(instanceId, false);
    EXPECT_FALSE(constraint.IsEnabled());
    EXPECT_EQ(constraint.GetSourceCount(), 0);

    // This flat sound reuses entry 0, so the spatial blend left by the 3D sound has to be reset
    // when it starts.
    PlaySoundParam flat = Param("music");
    Manager().PlaySound(flat);
    EXPECT_EQ(Source(0).GetSpatialBlend(), 0.0f);
    EXPECT_FALSE(constraint.IsEnabled());
}

TEST_F(ChannelTest, PlaySoundByIdGoesThroughTheScriptsHook) {
    EXPECT_EQ(Manager().PlaySoundById(3, glm::vec3(0.0f), nullptr), 0);
    int32_t seenId = 0;
    Manager().PlaySoundInLua = [&](int32_t soundId, glm::vec3, engine::Transform*) {
        seenId = soundId;
        return Manager().PlaySound(Param("effect", soundId));
    };
    // The 1 is the hook's own return value, an instance id, passed back unchanged; the 3 is the
    // sound id that the hook received.
    EXPECT_EQ(Manager().PlaySoundById(3, glm::vec3(0.0f), nullptr), 1);
    EXPECT_EQ(seenId, 3);
    // The return type is spelled out because a body that just throws would deduce void, which does
    // not fit the hook's signature.
    Manager().PlaySoundInLua = [](int32_t, glm::vec3, engine::Transform*) -> int32_t {
        throw std::runtime_error("script error");
    };
    // The exception stops inside PlaySoundById, which turns it into a logged error and a result of
    // 0.
    EXPECT_EQ(Manager().PlaySoundById(3, glm::vec3(0.0f), nullptr), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "script error"));
}

} // namespace
