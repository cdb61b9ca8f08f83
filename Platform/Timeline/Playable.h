#pragma once

#include <span>

namespace timeline {

class PlayableDirector;
class TimelineClip;

// What a behaviour or mixer sees of the pass that calls it.
struct FrameInfo {
    PlayableDirector& director;
    // Local time of the behaviour's clip (seconds since its start); the timeline's time for a mixer.
    double time = 0.0;
    float deltaTime = 0.0f;
};

// The per-clip behaviour a clip asset makes for one graph. Notices, in pass order: play when its
// clip becomes active (and again after a seek or a resume), process-frame while active, pause at
// clip end (also when the director pauses), destroy when the graph is dropped.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnBehaviourPlay(const FrameInfo& info) { (void)info; }
    virtual void ProcessFrame(const FrameInfo& info) { (void)info; }
    virtual void OnBehaviourPause(const FrameInfo& info) { (void)info; }
    virtual void OnPlayableDestroy() {}
};

// One input of a track's mixer: the clip's weight in this pass (1 while active, else 0).
struct MixerInput {
    float weight = 0.0f;
    PlayableBehaviour* behaviour = nullptr;
    const TimelineClip* clip = nullptr;
};

// A track's mixer, called once per pass after its clips' behaviours, active clips or not. The
// default mixing does nothing.
class MixerBehaviour {
public:
    virtual ~MixerBehaviour() = default;
    virtual void ProcessFrame(const FrameInfo& info, std::span<const MixerInput> inputs) {
        (void)info;
        (void)inputs;
    }
    virtual void OnPlayableDestroy() {}
};

} // namespace timeline
