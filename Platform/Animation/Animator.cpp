/*
 * Plays controller states by moving clocks in a table shared by all animators and sending enter,
 * update and exit notices to state behaviours. Play and CrossFade change a layer at once, while
 * StepAll moves the clocks once per frame and then visits the animators on the attention list.
 * Each clock carries a precomputed rate, so whatever changes speed, state, transition or enabled
 * state must call UpdateRates afterwards. Behaviours may call back into the animator from a
 * notice; the running flag and each layer's serial number keep such nested calls consistent.
 */
#include "Platform/Animation/Animator.h"

#include "Platform/Animation/AnimationTexts.h"
#include "Platform/Animation/StateHash.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/World.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace animation {

// State times live in one dense table of clocks that the animation pass moves in a single loop;
// only animators with behaviours or a running transition are visited one by one afterwards.
struct AnimatorRegistry {
    // Time is in seconds; rate is the number of clock seconds per second of step, 0 for a clock
    // that stands still.
    struct Clock {
        float time = 0.0f;
        float rate = 0.0f;
    };

    std::vector<Clock> clocks;
    // Slots are reused and the table never shrinks, so the indices that layers hold stay valid
    // when other animators come and go.
    std::vector<uint32_t> freeClocks;
    // Animators that need notices, in the order they asked; slots of those that no longer do
    // are nulled during a pass and compacted after it.
    std::vector<Animator*> attention;
    // Depth of StepAll calls under way. While it is above 0, attention entries may be nulled but
    // not erased.
    int passes = 0;

    uint32_t Allocate() {
        if (!freeClocks.empty()) {
            uint32_t slot = freeClocks.back();
            freeClocks.pop_back();
            clocks[slot] = {};
            return slot;
        }
        clocks.emplace_back();
        return static_cast<uint32_t>(clocks.size() - 1);
    }
    // Clearing the rate matters as well as the time: the step loop also runs over free slots, and
    // a zero rate keeps them at 0.
    void Free(uint32_t slot) {
        clocks[slot] = {};
        freeClocks.push_back(slot);
    }
    // Does nothing for an animator that is not listed, so OnDestroy and the destructor can both
    // call it.
    void Drop(Animator* animator) {
        auto found = std::find(attention.begin(), attention.end(), animator);
        if (found != attention.end()) {
            *found = nullptr;
        }
        // Erasing during a pass would shift the entries that StepAll reaches by index, so the null
        // stays until the outermost pass ends.
        if (passes == 0) {
            std::erase(attention, nullptr);
        }
    }

    static AnimatorRegistry& Get() {
        // The first use hooks StepAll into the frame's animator phase, once. The registry is
        // allocated and not deleted, so animators destroyed late in shutdown can still hand back
        // their clocks.
        static AnimatorRegistry& registry = *[] {
            engine::World::AddPhaseHook(engine::FramePhase::Animators,
                                        [](float dt, float) { Animator::StepAll(dt); });
            return new AnimatorRegistry;
        }();
        return registry;
    }
};

namespace {

// Matches negative infinity, the value of kKeepTime; finite negative times are ordinary start
// times.
bool KeepsTime(float normalizedTime) {
    return std::isinf(normalizedTime) && normalizedTime < 0.0f;
}

} // namespace

// Accepts the bare state name as well as the layer-qualified one, such as "Base.Run" for state Run
// on layer Base.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    int32_t hash = StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

Animator::Animator() = default;

Animator::~Animator() {
    FreeClocks();
    AnimatorRegistry::Get().Drop(this);
}

// Clearing the flag together with the list entry keeps the two in step, so a later Attend could
// list the animator again.
void Animator::OnDestroy() {
    AnimatorRegistry::Get().Drop(this);
    attended = false;
}

// Rates are 0 while the animator is inactive, so they are restored here, and layers not yet
// entered or behaviours put it back on the attention list.
void Animator::OnEnable() {
    UpdateRates();
    Attend();
}

// Rates fall to 0 once IsActiveAndEnabled reports false, while the times stay where they are. The
// attention entry is left for the next StepAll to remove.
void Animator::OnDisable() {
    UpdateRates();
}

// Works in three rounds over all animators: enter pending layers, move every clock, then send
// notices. Notices in the last round therefore see clocks that have all been moved by this step.
void Animator::StepAll(float dt) {
    AnimatorRegistry& registry = AnimatorRegistry::Get();
    ++registry.passes;
    // Animators that start needing notices during the pass join with the next one.
    size_t count = registry.attention.size();
    // States are entered at time 0, before the step moves them.
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time, because a notice may append to the list and reallocate it, or
        // null a later entry.
        Animator* animator = registry.attention[i];
        if (animator && animator->IsActiveAndEnabled()) {
            animator->EnterLayers();
        }
    }
    for (AnimatorRegistry::Clock& clock : registry.clocks) {
        // Speed, state speed and enabled state are already folded into the rate, so this loop
        // needs no look at the animators.
        clock.time += dt * clock.rate;
    }
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = registry.attention[i];
        if (!animator) {
            continue;
        }
        if (!animator->IsActiveAndEnabled() || !animator->NeedsNotices()) {
            // Without this reset, Attend would take the animator for listed and never add it
            // again.
            animator->attended = false;
            registry.attention[i] = nullptr;
            continue;
        }
        animator->Notify();
    }
    // Only the outermost pass compacts, since an outer one still indexes the list.
    if (--registry.passes == 0) {
        std::erase(registry.attention, nullptr);
    }
}

int32_t Animator::StringToHash(std::string_view name) {
    return animation::StringToHash(name);
}

// Replaces the controller and rebuilds all layers from it; null leaves the animator without
// layers.
void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    // Rebuilding would destroy the behaviour lists that the current notice is being sent from.
    if (running) {
        engine::LogSink::Write(engine::LogType::Warning,
                               fmt::format(texts::kBusy, GetSceneObject().GetName()));
        return;
    }
    controller = std::move(value);
    // The order counts: UpdateRates needs the new layers' clocks, and Attend decides by the new
    // layers and hasBehaviours.
    BuildLayers();
    UpdateRates();
    Attend();
}

void Animator::SetSpeed(float value) {
    speed = value;
    UpdateRates();
}

// Clocks must go back before the layers are cleared, because the layers hold the only record of
// their slots.
void Animator::FreeClocks() {
    AnimatorRegistry& registry = AnimatorRegistry::Get();
    for (Layer& layer : layers) {
        for (uint32_t clock : layer.clocks) {
            registry.Free(clock);
        }
    }
    layers.clear();
}

// Creates clocks and behaviour instances for each layer but enters nothing. The layers start as
// not entered, and EnsureEntered later starts their default states.
void Animator::BuildLayers() {
    FreeClocks();
    hasBehaviours = false;
    if (!controller) {
        return;
    }
    AnimatorRegistry& registry = AnimatorRegistry::Get();
    layers.resize(controller->layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        const AnimatorLayerData& data = controller->layers[l];
        Layer& layer = layers[l];
        for (uint32_t& clock : layer.clocks) {
            clock = registry.Allocate();
        }
        // One list per state, even if empty, so a state index can be used here directly.
        layer.behaviours.resize(data.states.size());
        for (size_t s = 0; s < data.states.size(); ++s) {
            for (const BehaviourDescription& description : data.states[s].behaviours) {
                // Each animator gets its own instances, so behaviour state is not shared between
                // animators that play the same controller. A type that cannot be created is
                // skipped.
                if (auto behaviour = BehaviourRegistry::Create(description.type)) {
                    behaviour->Deserialize(description.fields);
                    layer.behaviours[s].push_back(std::move(behaviour));
                    hasBehaviours = true;
                }
            }
        }
    }
}

// Gives clock seconds per step second for one slot. With animator speed 2 and state speed 0.5 the
// current clock runs at 1. A layer not yet entered uses its default state, since current is still
// -1.
float Animator::Rate(const Layer& layer, int layerIndex, Slot slot) const {
    switch (slot) {
    case kCurrent:
        return speed *
               StateData(layerIndex, layer.entered
                                         ? layer.current
                                         : controller->layers[static_cast<size_t>(layerIndex)].defaultState)
                   .speed;
    case kNext:
        return layer.inTransition ? speed * StateData(layerIndex, layer.next).speed : 0.0f;
    default:
        // The elapsed clock ignores the state's speed and the sign of the animator's, so a
        // transition also finishes in reverse: at speed -2, a step of 0.1 adds 0.2. At speed 0 it
        // stands still.
        return layer.inTransition ? std::abs(speed) : 0.0f;
    }
}

// Rewrites the rate of every slot the animator owns, with 0 for all of them while it is inactive.
void Animator::UpdateRates() {
    AnimatorRegistry& registry = AnimatorRegistry::Get();
    bool moving = IsActiveAndEnabled();
    for (int l = 0; l < GetLayerCount(); ++l) {
        const Layer& layer = layers[static_cast<size_t>(l)];
        for (int slot = 0; slot < kSlots; ++slot) {
            registry.clocks[layer.clocks[slot]].rate =
                moving ? Rate(layer, l, static_cast<Slot>(slot)) : 0.0f;
        }
    }
}

// Layers still to be entered and running transitions need a visit from StepAll even without
// behaviours. Once both are done, such an animator leaves the list and its clocks run on
// unattended.
bool Animator::NeedsNotices() const {
    if (hasBehaviours) {
        return true;
    }
    return std::any_of(layers.begin(), layers.end(),
                       [](const Layer& layer) { return layer.inTransition || !layer.entered; });
}

void Animator::Attend() {
    // The flag keeps an animator from being listed twice, which would notify it twice per step.
    if (!attended && controller && IsActiveAndEnabled() && NeedsNotices()) {
        attended = true;
        AnimatorRegistry::Get().attention.push_back(this);
    }
}

int Animator::GetLayerCount() const {
    return static_cast<int>(layers.size());
}

const AnimatorStateData& Animator::StateData(int layer, int state) const {
    return controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

// Searches one layer, or all of them from the lowest up with kAnyLayer, and returns the first
// match. The outputs are written only on success. Without layers, kAnyLayer gives the range 0 to
// -1 and finds nothing.
bool Animator::Find(int32_t stateHash, int layer, int& foundLayer, int& foundState) const {
    if (!controller) {
        return false;
    }
    int first = layer == kAnyLayer ? 0 : layer;
    int last = layer == kAnyLayer ? GetLayerCount() - 1 : layer;
    // Also refuses negative layers other than kAnyLayer.
    if (first < 0 || last >= GetLayerCount()) {
        return false;
    }
    for (int l = first; l <= last; ++l) {
        const auto& states = controller->layers[static_cast<size_t>(l)].states;
        for (size_t s = 0; s < states.size(); ++s) {
            if (states[s].nameHash == stateHash || states[s].fullPathHash == stateHash) {
                foundLayer = l;
                foundState = static_cast<int>(s);
                return true;
            }
        }
    }
    return false;
}

bool Animator::HasState(int layer, int32_t stateHash) const {
    int l = 0;
    int s = 0;
    return Find(stateHash, layer, l, s);
}

void Animator::WarnUnknown(int32_t stateHash, int layer) const {
    engine::LogSink::Write(engine::LogType::Warning,
                           fmt::format(texts::kUnknownState, GetSceneObject().GetName(), stateHash, layer));
}

// Builds a snapshot from the state's data and the given clock, passed separately because a state's
// time moves between slots in transitions. A negative state gives a default-constructed result.
AnimatorStateInfo Animator::Info(int layer, int state, uint32_t clock) const {
    AnimatorStateInfo info;
    if (state < 0) {
        return info;
    }
    const AnimatorStateData& data = StateData(layer, state);
    info.fullPathHash = data.fullPathHash;
    info.shortNameHash = data.nameHash;
    info.length = data.length;
    info.speed = data.speed;
    info.loop = data.loop;
    // A zero-length state stays at its start.
    float time = AnimatorRegistry::Get().clocks[clock].time;
    // Not wrapped for looping states: 3 seconds into a 2-second clip gives 1.5.
    info.normalizedTime = data.length > 0.0f ? time / data.length : 0.0f;
    return info;
}

void Animator::SetTime(uint32_t clock, float seconds) {
    AnimatorRegistry::Get().clocks[clock].time = seconds;
}

void Animator::Enter(int layer, int state, uint32_t clock) {
    // Enter and exit notices also come from Play and CrossFade outside a step: they are notices
    // all the same, and must not rebuild the lists they run from.
    bool wasRunning = std::exchange(running, true);
    auto& list = layers[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(state)];
    for (auto& behaviour : list) {
        behaviour->OnStateEnter(*this, Info(layer, state, clock), layer);
    }
    // Restoring the old value rather than false keeps the flag set when this call was made from
    // within another notice.
    running = wasRunning;
}

// Takes finished info instead of a clock, because by now the leaving state's clock may already
// hold another state's time.
void Animator::Exit(int layer, int state, const AnimatorStateInfo& info) {
    bool wasRunning = std::exchange(running, true);
    auto& list = layers[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(state)];
    for (auto& behaviour : list) {
        behaviour->OnStateExit(*this, info, layer);
    }
    running = wasRunning;
}

void Animator::SwitchTo(int layer, int state, float start) {
    Layer& data = layers[static_cast<size_t>(layer)];
    // The layer is switched before the exit notices: a notice that switches again sees the new
    // state as not yet entered, and this switch then stops instead of entering it.
    bool leavesCurrent = data.entered && !data.entering;
    bool leavesNext = data.entered && data.inTransition;
    int current = data.current;
    int next = data.next;
    // Both snapshots must be taken before SetTime overwrites the current clock and the layer's
    // fields change.
    AnimatorStateInfo currentInfo =
        leavesCurrent ? Info(layer, current, data.clocks[kCurrent]) : AnimatorStateInfo{};
    AnimatorStateInfo nextInfo = leavesNext ? Info(layer, next, data.clocks[kNext]) : AnimatorStateInfo{};
    // A nested switch raises the serial again, which tells this call that it has been overtaken.
    uint32_t serial = ++data.serial;
    data.entered = true;
    data.entering = true;
    data.inTransition = false;
    data.current = state;
    SetTime(data.clocks[kCurrent], start);
    UpdateRates();
    if (leavesNext) {
        Exit(layer, next, nextInfo);
    }
    if (leavesCurrent && data.serial == serial) {
        Exit(layer, current, currentInfo);
    }
    if (data.serial == serial) {
        // Cleared before the enter notices, so that a Play made from one of them sends this state
        // its exit notices.
        data.entering = false;
        Enter(layer, state, data.clocks[kCurrent]);
    }
}

void Animator::EnsureEntered(int layer) {
    Layer& state = layers[static_cast<size_t>(layer)];
    if (state.entered) {
        return;
    }
    // Set before the notices go out, so that a Play or CrossFade from one of them finds the layer
    // entered and does not come back here.
    state.entered = true;
    state.current = controller->layers[static_cast<size_t>(layer)].defaultState;
    SetTime(state.clocks[kCurrent], 0.0f);
    UpdateRates();
    Enter(layer, state.current, state.clocks[kCurrent]);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    int l = 0;
    int s = 0;
    if (!Find(stateHash, layer, l, s)) {
        WarnUnknown(stateHash, layer);
        return;
    }
    Layer& state = layers[static_cast<size_t>(l)];
    // Only a keep-time request for the state already playing is a no-op. An explicit time restarts
    // the state with exit and enter notices, and a running transition is always ended.
    if (state.entered && KeepsTime(normalizedTime) && state.current == s && !state.inTransition) {
        return;
    }
    // Normalised time becomes seconds: 0.5 in a 2-second state starts at 1 second.
    SwitchTo(l, s, KeepsTime(normalizedTime) ? 0.0f : normalizedTime * StateData(l, s).length);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    CrossFade(StringToHash(stateName), normalizedDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int32_t stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
    int l = 0;
    int s = 0;
    if (!Find(stateHash, layer, l, s)) {
        WarnUnknown(stateHash, layer);
        return;
    }
    // The blend needs a source state, so a layer that has not started yet enters its default state
    // first.
    EnsureEntered(l);
    Layer& state = layers[static_cast<size_t>(l)];
    // During a transition the target counts as the playing state, so asking for it again changes
    // nothing, while fading back to the source is allowed.
    if (state.inTransition ? state.next == s : state.current == s) {
        return;
    }
    if (state.inTransition) {
        // Interrupted: the state it was heading to becomes the source of the new blend.
        state.inTransition = false;
        int source = state.current;
        // Swapping slot indices lets the new source keep its running time and leaves the old
        // source's time in the next slot, where the exit info below reads it before the slot is
        // reused.
        std::swap(state.clocks[kCurrent], state.clocks[kNext]);
        state.current = state.next;
        state.entering = false;
        uint32_t serial = ++state.serial;
        Exit(l, source, Info(l, source, state.clocks[kNext]));
        // An exit notice has switched the layer itself, and that newer request wins.
        if (state.serial != serial) {
            return;
        }
    }
    float start = KeepsTime(normalizedTimeOffset) ? 0.0f : normalizedTimeOffset * StateData(l, s).length;
    // A fraction of the source's length: 0.25 on a 2-second state blends for 0.5 seconds. A source
    // of zero length has nothing to take a fraction of, so the call becomes an immediate switch.
    float duration = std::max(0.0f, normalizedDuration) * StateData(l, state.current).length;
    if (!(duration > 0.0f)) {
        SwitchTo(l, s, start);
        return;
    }
    // From the exit notices of a switch, the blend starts from the state being switched to,
    // which that switch still enters.
    if (!state.entering) {
        ++state.serial;
    }
    state.next = s;
    state.inTransition = true;
    state.transitionDuration = duration;
    SetTime(state.clocks[kNext], start);
    SetTime(state.clocks[kElapsed], 0.0f);
    UpdateRates();
    // An animator without behaviours may have left the list, and only a listed one has its
    // transition ended by StepAll.
    Attend();
    // The target is entered when the blend starts, so it gets no second enter notice when the
    // blend ends.
    Enter(l, s, state.clocks[kNext]);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < GetLayerCount() && layers[static_cast<size_t>(layer)].inTransition;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) {
        return {};
    }
    const Layer& state = layers[static_cast<size_t>(layer)];
    // Before the first step the layer reports its default state, although nothing has been entered
    // yet.
    int current = state.entered ? state.current : controller->layers[static_cast<size_t>(layer)].defaultState;
    return Info(layer, current, state.clocks[kCurrent]);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) {
        return {};
    }
    const Layer& state = layers[static_cast<size_t>(layer)];
    return Info(layer, state.next, state.clocks[kNext]);
}

void Animator::EnterLayers() {
    for (int l = 0; l < GetLayerCount(); ++l) {
        EnsureEntered(l);
    }
}

// Steps this animator alone, through the same order as StepAll: enter, move clocks, notify.
void Animator::Advance(float dt) {
    if (running) {
        return;
    }
    EnterLayers();
    AnimatorRegistry& registry = AnimatorRegistry::Get();
    for (int l = 0; l < GetLayerCount(); ++l) {
        const Layer& layer = layers[static_cast<size_t>(l)];
        for (int slot = 0; slot < kSlots; ++slot) {
            // Asks Rate directly instead of using the stored rate, which is 0 while inactive, so a
            // disabled animator can still be advanced by hand.
            registry.clocks[layer.clocks[slot]].time += dt * Rate(layer, l, static_cast<Slot>(slot));
        }
    }
    Notify();
}

void Animator::Notify() {
    bool wasRunning = std::exchange(running, true);
    for (int l = 0; l < GetLayerCount(); ++l) {
        NotifyLayer(l);
    }
    running = wasRunning;
}

// Sends update notices to the current state, then to the next one during a transition, and finally
// ends a transition whose time is up. Both states are thus still updated in the step that ends the
// blend.
void Animator::NotifyLayer(int layer) {
    Layer& state = layers[static_cast<size_t>(layer)];
    // A controller given during this pass is entered by the next one.
    if (!state.entered) {
        return;
    }
    // Notices may cross-fade or play; each list is read from the layer as it stands.
    int current = state.current;
    for (auto& behaviour : state.behaviours[static_cast<size_t>(current)]) {
        behaviour->OnStateUpdate(*this, Info(layer, current, state.clocks[kCurrent]), layer);
    }
    if (state.inTransition) {
        int next = state.next;
        for (auto& behaviour : state.behaviours[static_cast<size_t>(next)]) {
            behaviour->OnStateUpdate(*this, Info(layer, next, state.clocks[kNext]), layer);
        }
    }
    // Checked again after the updates, since one of their notices may have ended or replaced the
    // transition.
    if (state.inTransition &&
        AnimatorRegistry::Get().clocks[state.clocks[kElapsed]].time >= state.transitionDuration) {
        state.inTransition = false;
        int source = state.current;
        // The target carries on from its own time as the current state; the source's time stays
        // readable in the next slot for its exit info.
        std::swap(state.clocks[kCurrent], state.clocks[kNext]);
        state.current = state.next;
        ++state.serial;
        // Rates belong to slots, so after the swap the target's clock takes the current rate and
        // the source's clock stops.
        UpdateRates();
        Exit(layer, source, Info(layer, source, state.clocks[kNext]));
    }
}

} // namespace animation
