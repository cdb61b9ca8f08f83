/*
 * Gives the timeline tests a track type whose clips and mixer write what happens to them into one
 * shared journal, as short words in order of arrival. MakeTimeline turns a list of clip plans into
 * an asset, MakeDirector puts it on a new director, and the graph built from it creates the
 * journaling behaviours. Take returns the words joined by spaces and empties the journal. The
 * fixture resets the world before and after a test, so directors do not carry over.
 */
#pragma once

#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Timeline/PlayableDirector.h"
#include "Platform/Timeline/TimelineTypes.h"
#include "tests/Platform/Timeline/JournalText.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace timeline_test {

// An inline function has one static list for the whole program, so behaviours, mixers and test
// callbacks in different source files write to the same journal.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

inline std::string Take() {
    return TakeJoined(Journal());
}

// A behaviour that writes its notices as "tag:Notice@local time"; an action may run on play.
struct JournalBehaviour : timeline::PlayableBehaviour {
    std::string tag;
    std::function<void(timeline::PlayableDirector&)> onPlay;
    void Note(const char* notice, const timeline::FrameInfo& info) {
        Journal().push_back(fmt::format("{}:{}@{:.2f}", tag, notice, info.time));
    }
    void OnBehaviourPlay(const timeline::FrameInfo& info) override {
        Note("Play", info);
        // The notice is written before the action runs, so whatever the action causes appears
        // after it.
        if (onPlay)
            onPlay(info.director);
    }
    void ProcessFrame(const timeline::FrameInfo& info) override { Note("Frame", info); }
    void OnBehaviourPause(const timeline::FrameInfo& info) override { Note("End", info); }
    void OnPlayableDestroy() override { Journal().push_back(tag + ":Destroy"); }
};

struct JournalClip : timeline::ClipAsset {
    std::string tag;
    float speed = 1.0f;
    timeline::ExposedReference<engine::Transform> target;
    std::function<void(timeline::PlayableDirector&)> onPlay;
    std::unique_ptr<timeline::PlayableBehaviour>
    CreatePlayable(timeline::PlayableDirector& director) const override {
        auto behaviour = std::make_unique<JournalBehaviour>();
        behaviour->tag = tag;
        behaviour->onPlay = onPlay;
        // The reference is resolved when the playable is created, not when the clip is loaded. A
        // found object shows in the tag: "a" with target Hero becomes "a->Hero".
        if (auto resolved = target.Resolve(director))
            behaviour->tag += "->" + resolved->GetSceneObject().GetName();
        return behaviour;
    }
};

struct JournalMixer : timeline::MixerBehaviour {
    void ProcessFrame(const timeline::FrameInfo&, std::span<const timeline::MixerInput> inputs) override {
        std::string weights;
        // One digit per input, in input order. Any weight above zero counts as 1, so a
        // half-blended clip looks the same as a full one.
        for (const timeline::MixerInput& input : inputs)
            weights += input.weight > 0.0f ? '1' : '0';
        Journal().push_back("mix:" + weights);
    }
    void OnPlayableDestroy() override { Journal().push_back("mix:Destroy"); }
};

struct JournalTrack : timeline::TrackAsset {
    std::unique_ptr<timeline::MixerBehaviour> CreateTrackMixer(timeline::PlayableDirector&) override {
        return std::make_unique<JournalMixer>();
    }
};

inline void RegisterJournalTrack() {
    timeline::TrackType<JournalTrack, JournalClip>("JournalTrack")
        .Field("tag", &JournalClip::tag)
        .Field("speed", &JournalClip::speed)
        .Reference("target", &JournalClip::target);
}

// The default for onPlay lets a plan be written as {0.0, 1.0, "a"}.
struct ClipPlan {
    double start;
    double duration;
    std::string tag;
    std::function<void(timeline::PlayableDirector&)> onPlay = nullptr;
};

inline std::shared_ptr<timeline::TimelineAsset> MakeTimeline(const std::vector<ClipPlan>& plans) {
    auto asset = std::make_shared<timeline::TimelineAsset>("test");
    std::vector<timeline::TimelineClip> clips;
    for (const ClipPlan& plan : plans) {
        auto clip = std::make_shared<JournalClip>();
        clip->tag = plan.tag;
        clip->onPlay = plan.onPlay;
        clips.emplace_back(plan.start, plan.duration, plan.tag, clip);
    }
    // All plans go into one track and so share one mixer, which is why a pass writes a single mix
    // word.
    asset->AddTrack(std::make_unique<JournalTrack>(), "JournalTrack", "", std::move(clips));
    return asset;
}

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::SetEcho(false);
        engine::World::Reset();
        RegisterJournalTrack();
        // The journal is cleared last, so notices written while the world is reset do not reach
        // the test.
        Journal().clear();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::LogSink::SetEcho(true);
    }

    // The scene object holds the director, so the returned pointer must not be deleted, nor used
    // after that object is destroyed.
    timeline::PlayableDirector* MakeDirector(const std::vector<ClipPlan>& plans) {
        auto* object = engine::SceneObject::Create("Director");
        auto* director = object->AddComponent<timeline::PlayableDirector>();
        director->SetPlayableAsset(MakeTimeline(plans));
        return director;
    }

    engine::LogCapture log;
};

} // namespace timeline_test
