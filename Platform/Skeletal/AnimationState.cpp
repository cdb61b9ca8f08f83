/*
 * Plays skeletal animations on numbered tracks, each with a current entry and a queue of
 * followers, and reports key events and entry ends to handlers. Update steps each track through
 * AdvanceTrack, which moves the entry's time, fires the keys passed over through Pass and
 * PassRange, then switches to the next entry and calls NotifyEnd. Handlers run in the middle of
 * this and may change tracks, so the code updates its state before notifying, looks tracks up
 * again afterwards and stops work on an entry that is no longer current.
 */
#include "Platform/Skeletal/AnimationState.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Skeletal/SkeletalTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace skeletal {

namespace {

// Stands for the switch time when nothing is queued: no finite track time reaches it.
constexpr float kNever = std::numeric_limits<float>::infinity();

void Warn(const std::string& text) {
    engine::LogSink::Write(engine::LogType::Warning, text);
}

// Snapshot of a handler list, so handlers may add or remove handlers while they run.
template <class Slots, class Call> void Dispatch(const Slots& slots, const Call& call) {
    // Copies the shared pointers, not the slots, so a handler removed by an earlier one in the
    // same round is seen as inactive and skipped.
    Slots snapshot = slots;
    for (const auto& slot : snapshot) {
        if (slot->active) {
            call(slot->handler);
        }
    }
}

// Clears the flag before erasing, because a running Dispatch may still hold the slot in its
// snapshot.
template <class Slots> void Deactivate(Slots& slots, uint64_t id) {
    for (auto& slot : slots) {
        if (slot->id == id) {
            slot->active = false;
        }
    }
    std::erase_if(slots, [id](const auto& slot) { return slot->id == id; });
}

} // namespace

// The entry shares ownership of the skeleton data, which keeps the animation pointer valid after
// the state moves to other data.
TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> owner, const Animation& played, int track,
                       bool looping, float start)
    : engine::Object(played.name), data(std::move(owner)), animation(&played), trackIndex(track),
      loop(looping), delay(start) {}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> value) : data(std::move(value)) {}

AnimationState::~AnimationState() = default;

void AnimationState::SetData(std::shared_ptr<const SkeletonData> value) {
    // Clears first, so end handlers run while the old data is still set.
    ClearTracks();
    data = std::move(value);
}

bool AnimationState::CheckTrack(int track) const {
    if (track < 0 || track >= kMaxTracks) {
        Warn(fmt::format(texts::kBadTrack, track, kMaxTracks - 1));
        return false;
    }
    return true;
}

// Gives null after a warning for a bad track, missing data or an unknown name. Callers create it
// before touching the track, so a failed call leaves playback as it was.
TrackEntryPtr AnimationState::MakeEntry(int track, const std::string& animationName, bool loop,
                                        float delay) const {
    if (!CheckTrack(track)) {
        return nullptr;
    }
    const Animation* animation = data ? data->FindAnimation(animationName) : nullptr;
    if (!animation) {
        Warn(fmt::format(texts::kUnknownAnimation, data ? data->GetName() : std::string(), animationName));
        return nullptr;
    }
    return std::make_shared<TrackEntry>(data, *animation, track, loop, delay);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    // An unused track is a normal case here, so it gives null without a warning.
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) {
        return nullptr;
    }
    return tracks[static_cast<size_t>(track)].current;
}

bool AnimationState::StillCurrent(const TrackEntryPtr& entry) const {
    // Compares identity, not animation, so restarting the same animation also counts as a change.
    return GetCurrent(entry->trackIndex) == entry;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& animationName, bool loop) {
    TrackEntryPtr entry = MakeEntry(track, animationName, loop, 0.0f);
    if (!entry) {
        return nullptr;
    }
    if (tracks.size() <= static_cast<size_t>(track)) {
        tracks.resize(static_cast<size_t>(track) + 1);
    }
    Track& slot = tracks[static_cast<size_t>(track)];
    // The new entry is in place before the end handler runs. The handler may grow the track list,
    // which would invalidate slot, so slot isn't used after that.
    TrackEntryPtr replaced = std::move(slot.current);
    slot.queue.clear();
    slot.current = entry;
    if (replaced) {
        NotifyEnd(*replaced, EndReason::Replaced);
    }
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& animationName, bool loop,
                                           float delay) {
    TrackEntryPtr entry = MakeEntry(track, animationName, loop, delay);
    if (!entry) {
        return nullptr;
    }
    if (tracks.size() <= static_cast<size_t>(track)) {
        tracks.resize(static_cast<size_t>(track) + 1);
    }
    Track& slot = tracks[static_cast<size_t>(track)];
    // The entry this one will follow: the last queued, or the current one if the queue is empty.
    const TrackEntryPtr& last = slot.queue.empty() ? slot.current : slot.queue.back();
    if (!last) {
        entry->delay = 0.0f;
        // On an idle track the entry becomes current at once and its wait turns into negative
        // time: a delay of 0.5 starts at -0.5, and no keys fire before 0.
        entry->trackTime = -std::max(0.0f, delay);
        slot.current = entry;
        return entry;
    }
    if (slot.queue.size() >= kMaxQueue) {
        Warn(fmt::format(texts::kQueueFull, track, kMaxQueue));
        return nullptr;
    }
    // A delay of zero or less counts back from the end of the previous entry: duration 2 with
    // delay -0.5 switches at 1.5. A positive delay is used as given, in the previous entry's track
    // time.
    if (delay <= 0.0f) {
        entry->delay = std::max(0.0f, last->GetDuration() + delay);
    }
    slot.queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) {
        return;
    }
    Track& slot = tracks[static_cast<size_t>(track)];
    // Queued entries are dropped without an end notice; only the current one gets it.
    TrackEntryPtr cleared = std::move(slot.current);
    slot.current = nullptr;
    slot.queue.clear();
    if (cleared) {
        NotifyEnd(*cleared, EndReason::Cleared);
    }
}

void AnimationState::ClearTracks() {
    for (size_t t = 0; t < tracks.size(); ++t) {
        ClearTrack(static_cast<int>(t));
    }
}

void AnimationState::Update(float dt) {
    // A handler that calls Update during a step gets no effect, which prevents nested advancing.
    if (updating) {
        return;
    }
    updating = true;
    // Lowers the flag on each way out, including the early return below and an exception from a
    // handler.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating};
    // Negative steps become 0, so time never runs backwards; an infinite step is dropped by the
    // check below.
    float delta = std::max(0.0f, dt * timeScale);
    if (!std::isfinite(delta)) {
        return;
    }
    for (size_t t = 0; t < tracks.size(); ++t) {
        AdvanceTrack(static_cast<int>(t), delta);
    }
}

void AnimationState::AdvanceTrack(int track, float delta) {
    // Each round ends one entry or the step; a queue is bounded, so is this loop.
    for (size_t round = 0; round <= kMaxQueue + 1; ++round) {
        // Held by value, so the entry survives a handler that replaces it while its keys are
        // firing.
        TrackEntryPtr entry = GetCurrent(track);
        if (!entry) {
            return;
        }
        const Track& slot = tracks[static_cast<size_t>(track)];
        TrackEntryPtr next = slot.queue.empty() ? nullptr : slot.queue.front();
        float switchAt = next ? next->delay : kNever;
        // A non-looping entry ends at its duration if that comes no later than the switch. With
        // duration 2, a follower at 1.5 replaces it at 1.5, while one at 3 starts when it ends at
        // 2.
        bool ends = !entry->loop && entry->GetDuration() <= switchAt;
        if (ends) {
            switchAt = entry->GetDuration();
        }
        float from = entry->trackTime;
        float target = from + delta;
        if (target < switchAt) {
            entry->trackTime = target;
            Pass(entry, from, target, false);
            return;
        }
        // Time left after the switch goes to the next entry: from 1.9 with a step of 0.3 and a
        // switch at 2.0, 0.2 remains. The inner max covers a switch time already passed.
        delta = std::max(0.0f, target - std::max(from, switchAt));
        entry->trackTime = std::max(from, switchAt);
        // A handler changed the track, so the step stops here and doesn't touch the new entry.
        if (!Pass(entry, from, entry->trackTime, ends)) {
            return;
        }
        // Looked up again because a handler in Pass may have resized the track list.
        Track& changing = tracks[static_cast<size_t>(track)];
        changing.current = nullptr;
        if (!changing.queue.empty()) {
            changing.current = changing.queue.front();
            changing.queue.pop_front();
        }
        // The follower is already current, so handlers see the new state; an animation they set is
        // picked up by the next round.
        NotifyEnd(*entry, ends ? EndReason::Ended : EndReason::Replaced);
    }
}

// Fires keys from t0 up to but not including t1, so a key on a frame boundary fires once, in the
// later step. Inclusive adds the end point for an entry that finishes there. Returns false once a
// handler has changed the track.
bool AnimationState::Pass(const TrackEntryPtr& entry, float t0, float t1, bool inclusive) {
    float duration = entry->GetDuration();
    t0 = std::max(0.0f, t0);
    // Still inside the start delay, where both times are below 0.
    if (t1 < t0) {
        return true;
    }
    if (!entry->loop) {
        return PassRange(entry, t0, std::min(t1, duration), inclusive);
    }
    // A loop without length has no position to wrap and would divide by zero below.
    if (!(duration > 0.0f)) {
        return true;
    }
    float loop0 = std::floor(t0 / duration);
    float loop1 = std::floor(t1 / duration);
    float a0 = t0 - loop0 * duration;
    if (loop0 == loop1) {
        return PassRange(entry, a0, t1 - loop0 * duration, false);
    }
    // Crossing a loop end fires the tail, then the head: with duration 2, going from 1.5 to 2.5
    // covers 1.5 to 2 inclusive, then 0 up to 0.5.
    return PassRange(entry, a0, duration, true) && PassRange(entry, 0.0f, t1 - loop1 * duration, false);
}

bool AnimationState::PassRange(const TrackEntryPtr& entry, float from, float to, bool inclusive) {
    const Animation& animation = entry->GetAnimation();
    for (const EventKey& key : animation.keys) {
        bool inside = key.time >= from && (key.time < to || (inclusive && key.time <= to));
        if (!inside) {
            continue;
        }
        // The index belongs to the entry's own data, so it is resolved there and not through the
        // state's.
        const EventData& definition = entry->data->events[key.event];
        Event event{definition.name, definition.intValue, definition.floatValue, definition.stringValue,
                    key.time};
        Dispatch(eventHandlers, [&](const EventHandler& handler) { handler(*entry, event); });
        // Remaining keys of a replaced or cleared entry must not fire.
        if (!StillCurrent(entry)) {
            return false;
        }
    }
    return true;
}

void AnimationState::NotifyEnd(TrackEntry& entry, EndReason reason) {
    Dispatch(endHandlers, [&](const EndHandler& handler) { handler(entry, reason); });
}

AnimationState::HandlerId AnimationState::AddEventHandler(EventHandler handler) {
    // One counter numbers both lists, so RemoveHandler can search both by id without hitting a
    // wrong handler.
    HandlerId id = nextId++;
    eventHandlers.push_back(std::make_shared<Slot<EventHandler>>(Slot<EventHandler>{id, std::move(handler)}));
    return id;
}

AnimationState::HandlerId AnimationState::AddEndHandler(EndHandler handler) {
    HandlerId id = nextId++;
    endHandlers.push_back(std::make_shared<Slot<EndHandler>>(Slot<EndHandler>{id, std::move(handler)}));
    return id;
}

void AnimationState::RemoveHandler(HandlerId id) {
    Deactivate(eventHandlers, id);
    Deactivate(endHandlers, id);
}

} // namespace skeletal
