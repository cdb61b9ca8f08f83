/*
 * Carries out the component side of enabling, routines, messages and destruction, and leaves
 * scheduling to the shared WorldState. A change goes into the component's own flags first and is
 * then passed on through Refresh, Drop or QueueDestroy. RequestDestroy only marks and queues,
 * while DestroyNow runs the whole teardown and frees the component out of its owner's list. The
 * owner may still be null for most calls, but GetTransform needs one.
 */
#include "Platform/Engine/Component.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/RoutineRunner.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/WorldState.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

Component::Component() = default;

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

void Component::SetEnabled(bool value) {
    if (enabled == value)
        return;
    enabled = value;
    // With no owner only the flag is stored, and IsActiveAndEnabled takes it into account once the
    // component is attached.
    if (owner)
        WorldState::Get().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    // The owner test comes before the call through owner, so an unattached component gives false
    // instead of dereferencing null.
    return enabled && owner && !IsDestroying() && owner->IsActiveInHierarchy();
}

// The base frame hooks mean "nothing to do here": the world drops the component from that list.
void Component::Update() {
    wantsUpdate = false;
    WorldState::Get().Drop(*this, WorldState::UpdateList);
}

void Component::LateUpdate() {
    wantsLateUpdate = false;
    WorldState::Get().Drop(*this, WorldState::LateUpdateList);
}

void Component::FixedUpdate() {
    wantsFixedUpdate = false;
    WorldState::Get().Drop(*this, WorldState::FixedUpdateList);
}

// An invalid routine gives 0 silently, while a missing owner, a pending destruction or an inactive
// object gives 0 and an error line. The runner is built on a reference to this component, so
// DestroyNow stops the routines before the component is freed.
RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.IsValid())
        return 0;
    if (!owner || IsDestroying() || !owner->IsActiveInHierarchy()) {
        LogSink::Write(LogType::Error,
                       fmt::format(fmt::runtime(texts::kRoutineOnInactive), owner ? owner->GetName() : ""));
        return 0;
    }
    return WorldState::Get().AddRoutine(std::make_unique<RoutineRunner>(*this, std::move(routine)));
}

RoutineId Component::StartRoutine(std::unique_ptr<RoutineSteps> steps) {
    if (!steps)
        return 0;
    if (!owner || IsDestroying() || !owner->IsActiveInHierarchy()) {
        LogSink::Write(LogType::Error,
                       fmt::format(fmt::runtime(texts::kRoutineOnInactive), owner ? owner->GetName() : ""));
        return 0;
    }
    return WorldState::Get().AddRoutine(std::make_unique<RoutineRunner>(*this, std::move(steps)));
}

void Component::StopRoutine(RoutineId id) {
    WorldState::Get().StopRoutine(id);
}

void Component::StopAllRoutines() {
    WorldState::Get().StopRoutines(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return WorldState::Get().IsRoutineRunning(id);
}

void Component::RegisterMessage(std::string name, MessageHandler handler) {
    // A known name gets its handler replaced in place, so each name has at most one entry and
    // FindMessageHandler can stop at the first match.
    for (auto& entry : messageHandlers) {
        if (entry.first == name) {
            entry.second = std::move(handler);
            return;
        }
    }
    messageHandlers.emplace_back(std::move(name), std::move(handler));
}

void Component::UnregisterMessage(const std::string& name) {
    std::erase_if(messageHandlers, [&](const auto& entry) { return entry.first == name; });
}

// The result points into the handler vector, so a later RegisterMessage or UnregisterMessage on
// this component can leave it dangling.
const Component::MessageHandler* Component::FindMessageHandler(const std::string& name) const {
    for (const auto& entry : messageHandlers) {
        if (entry.first == name)
            return &entry.second;
    }
    return nullptr;
}

void Component::Deserialize(const nlohmann::json&) {}

void Component::Serialize(nlohmann::json&) const {}

void Component::RequestDestroy() {
    if (owner && this == &owner->GetTransform()) {
        LogSink::Write(LogType::Error,
                       fmt::format(fmt::runtime(texts::kTransformNotRemovable), owner->GetName()));
        return;
    }
    MarkDestroying();
    WorldState::Get().QueueDestroy(this);
}

void Component::DestroyNow() {
    if (!owner) {
        Object::DestroyNow();
        return;
    }
    if (this == &owner->GetTransform()) {
        LogSink::Write(LogType::Error,
                       fmt::format(fmt::runtime(texts::kTransformNotRemovable), owner->GetName()));
        return;
    }
    auto& world = WorldState::Get();
    // Marked before Refresh, so that Refresh already sees a component that is being destroyed.
    MarkDestroying();
    world.Refresh(*this);
    // A component that never awoke gets no OnDestroy call.
    if (awoken)
        WorldState::Guard(*this, texts::kOnDestroy, [&] { OnDestroy(); });
    world.StopRoutines(*this);
    MarkDestroyed();
    auto& list = owner->components;
    // Searched for only after OnDestroy has run, because a hook that changes the component list
    // would invalidate an earlier iterator.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
    if (it != list.end()) {
        // Ownership moves to a local first, so the destructor runs at the end of this block, when
        // the list no longer has the entry. No member may be touched after that.
        std::unique_ptr<Component> self = std::move(*it);
        list.erase(it);
    }
}

} // namespace engine
