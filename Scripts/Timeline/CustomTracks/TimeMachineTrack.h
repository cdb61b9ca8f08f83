/*
 * Declares the data and the runtime side of the time-machine track. The clip asset holds the
 * settings, each playable gets its own behaviour with a copy of them plus the executed flag, and
 * one mixer per created track graph acts on those behaviours using the marker map.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Timeline/ExposedReference.h"
#include "Platform/Timeline/Playable.h"
#include "Platform/Timeline/TimelineClip.h"
#include "Platform/Timeline/TrackAsset.h"
#include "Scripts/Timeline/CustomTracks/TimeMachineConditional.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace timeline {
class PlayableDirector;
}

// Marks a point of the timeline, jumps to a time or a marker, or pauses, when its condition holds.
class TimeMachineBehaviour : public timeline::PlayableBehaviour {
public:
    enum class TimeMachineAction : int32_t { Marker = 0, JumpToTime = 1, JumpToMarker = 2, Pause = 3 };
    enum class Condition : int32_t { Always = 0, Never = 1, AntiRiotLeave = 2 };

    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    // Compared with the marker labels exactly, including case; used by JumpToMarker alone.
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0.0f;
    // Makes a Pause clip act on every processed frame in which its condition holds, even after it
    // has already executed.
    bool ExecuteRepeatedly = false;
    engine::Ref<TimeMachineConditional> conditional;
    bool clipExecuted = false;

    bool ConditionMet() const;
};

class TimeMachineClip : public timeline::ClipAsset {
public:
    TimeMachineBehaviour::TimeMachineAction action = TimeMachineBehaviour::TimeMachineAction::Marker;
    TimeMachineBehaviour::Condition condition = TimeMachineBehaviour::Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0.0f;
    bool ExecuteRepeatedly = false;
    // Resolved against the director in CreatePlayable; the behaviour then holds a plain Ref that
    // may become empty.
    timeline::ExposedReference<TimeMachineConditional> conditional;

    std::unique_ptr<timeline::PlayableBehaviour>
    CreatePlayable(timeline::PlayableDirector& director) const override;
};

class TimeMachineMixerBehaviour : public timeline::MixerBehaviour {
public:
    TimeMachineMixerBehaviour(timeline::PlayableDirector& director, std::map<std::string, double> markers);
    void ProcessFrame(const timeline::FrameInfo& info, std::span<const timeline::MixerInput> inputs) override;

    const std::map<std::string, double>& GetMarkerClips() const { return markerClips; }

private:
    // Marker label to the marker clip's start; the first clip with a label wins.
    std::map<std::string, double> markerClips;
    // A Ref, so the mixer sees an empty target instead of a dangling pointer once the director is
    // destroyed.
    engine::Ref<timeline::PlayableDirector> director;
};

class TimeMachineTrack : public timeline::TrackAsset {
public:
    std::unique_ptr<timeline::MixerBehaviour> CreateTrackMixer(timeline::PlayableDirector& director) override;
};
