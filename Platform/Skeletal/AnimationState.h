#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Skeletal/SkeletonData.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skeletal {

// A key event as a track passed it: its definition's name and values, and its key time.
struct Event {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    float time = 0.0f;
};

// Why a track entry stopped playing.
enum class EndReason {
    // A once-animation reached its duration.
    Ended,
    // Another entry took its track (set, or a queued entry whose time came).
    Replaced,
    // Its track was cleared.
    Cleared,
};

// One animation played on one track. Entries live on in shared ownership after they end.
class TrackEntry : public engine::Object {
public:
    TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, int trackIndex,
               bool loop, float delay);

    int GetTrackIndex() const { return trackIndex; }
    const std::string& GetAnimationName() const { return animation->name; }
    float GetDuration() const { return animation->duration; }
    const Animation& GetAnimation() const { return *animation; }
    bool GetLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    // Seconds since the entry started (negative while a queued start on an empty track waits).
    float GetTrackTime() const { return trackTime; }
    // When a queued entry takes over: seconds into the entry before it.
    float GetDelay() const { return delay; }

private:
    friend class AnimationState;

    std::shared_ptr<const SkeletonData> data;
    const Animation* animation;
    int trackIndex;
    bool loop;
    float delay;
    float trackTime = 0.0f;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// The animations playing on a skeleton, one per track, each with a queue. Update moves every
// track, fires the key events it passes and tells when entries end. Handlers may set, add or
// clear tracks; an Update from inside a handler is refused.
//
// A looping entry reports the keys of at most one wrap per Update: a step longer than a whole
// loop does not repeat the loop's keys.
class AnimationState : public engine::Object {
public:
    static constexpr int kMaxTracks = 32;
    static constexpr size_t kMaxQueue = 64;

    using EventHandler = std::function<void(TrackEntry&, const Event&)>;
    using EndHandler = std::function<void(TrackEntry&, EndReason)>;
    using HandlerId = uint64_t;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const std::shared_ptr<const SkeletonData>& GetData() const { return data; }
    // Clears every track first.
    void SetData(std::shared_ptr<const SkeletonData> value);

    // Plays the animation on the track from its start, replacing what played and dropping the
    // queue. Null (and a warning) for an unknown animation or track.
    TrackEntryPtr SetAnimation(int track, const std::string& animationName, bool loop);
    // Queues the animation to follow the track's last entry delay seconds after that entry
    // starts; a delay of 0 or less counts from that entry's end (its duration plus delay). On an
    // empty track it starts after the delay.
    TrackEntryPtr AddAnimation(int track, const std::string& animationName, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // What plays on the track, or null.
    TrackEntryPtr GetCurrent(int track) const;

    float GetTimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }

    // Moves every track by dt x the time scale (a negative product counts as 0).
    void Update(float dt);

    HandlerId AddEventHandler(EventHandler handler);
    HandlerId AddEndHandler(EndHandler handler);
    void RemoveHandler(HandlerId id);

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };
    template <class F> struct Slot {
        HandlerId id;
        F handler;
        bool active = true;
    };

    bool CheckTrack(int track) const;
    TrackEntryPtr MakeEntry(int track, const std::string& animationName, bool loop, float delay) const;
    void AdvanceTrack(int track, float delta);
    // Fires the keys from t0 up to t1 (t1 itself when inclusive); false when a handler changed the track.
    bool Pass(const TrackEntryPtr& entry, float t0, float t1, bool inclusive);
    bool PassRange(const TrackEntryPtr& entry, float from, float to, bool inclusive);
    void NotifyEnd(TrackEntry& entry, EndReason reason);
    bool StillCurrent(const TrackEntryPtr& entry) const;

    std::shared_ptr<const SkeletonData> data;
    std::vector<Track> tracks;
    std::vector<std::shared_ptr<Slot<EventHandler>>> eventHandlers;
    std::vector<std::shared_ptr<Slot<EndHandler>>> endHandlers;
    HandlerId nextId = 1;
    float timeScale = 1.0f;
    bool updating = false;
};

} // namespace skeletal
