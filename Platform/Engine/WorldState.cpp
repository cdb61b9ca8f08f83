/*
 * Carries components through their life and runs the scene's frame work on one shared state:
 * notices, update lists, starts, destroys, routines and phase hooks. Refresh compares a
 * component's flags with what it was already told and sends what is missing; a newly enabled
 * component waits in the start queue until RunStarts puts it on the frame lists that RunList
 * walks. Called code may add, disable or destroy things in the middle of a loop, so loops fix
 * their count beforehand, removals only mark entries, and cleaning up waits until no loop needs
 * the old positions.
 */
#include "Platform/Engine/WorldState.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/TypeName.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

WorldState& WorldState::Get() {
    static WorldState state;
    return state;
}

SceneObject* WorldState::Adopt(std::unique_ptr<SceneObject> object) {
    // The address is read before the move empties the pointer; it becomes the map key and the
    // caller's non-owning handle.
    SceneObject* raw = object.get();
    owned.emplace(raw, std::move(object));
    return raw;
}

void WorldState::AddRoot(SceneObject* object) {
    roots.push_back(object);
}

void WorldState::RemoveRoot(SceneObject* object) {
    std::erase(roots, object);
}

void WorldState::Free(SceneObject* object) {
    // Destroys the object, because the map entry owns it; the pointer dangles afterwards. An
    // address that is not in the map changes nothing.
    owned.erase(object);
}

void WorldState::LogHookFailure(Component& component, std::string_view hook, std::string_view what) {
    LogSink::Write(LogType::Exception,
                   fmt::format(fmt::runtime(texts::kHookFailed), hook, DemangledName(typeid(component)),
                               component.owner ? component.owner->GetName() : "",
                               what.empty() ? texts::kUnknownError : what));
}

void WorldState::Refresh(Component& component) {
    SceneObject* object = component.owner;
    if (!object || &component == object->transform || component.IsDestroyed())
        return;
    // The hooks below may destroy the component, so this reference is tested after Awake and
    // OnEnable before the component is touched again.
    Ref<Component> alive(&component);
    if (!component.awoken) {
        if (component.IsDestroying() || !object->IsActiveInHierarchy())
            return;
        // Set before the call, so that a nested Refresh from inside Awake does not run Awake a
        // second time.
        component.awoken = true;
        Guard(component, texts::kAwake, [&] { component.Awake(); });
        if (!alive)
            return;
    }
    // Worked out after Awake, which may itself have changed the enabled flag or the activity of
    // the object.
    bool shouldBeEnabled = component.enabled && !component.IsDestroying() && object->IsActiveInHierarchy();
    if (shouldBeEnabled && !component.enableNotified) {
        component.enableNotified = true;
        Guard(component, texts::kOnEnable, [&] { component.OnEnable(); });
        // OnEnable may switch the component off again. The nested Refresh has then cleared
        // enableNotified and sent OnDisable, and going on would enlist a disabled component.
        if (!alive || !component.enableNotified)
            return;
        // Only a component that has had its Start goes straight back to the frame lists; any other
        // must pass through the start queue, where startQueued prevents a second entry.
        if (component.started) {
            Enlist(component);
        } else if (!component.startQueued) {
            component.startQueued = true;
            startQueue.emplace_back(&component);
        }
    } else if (!shouldBeEnabled && component.enableNotified) {
        // Flag and list entries go before the hook runs, so a nested Refresh sees the component as
        // already disabled and does not repeat the notice.
        component.enableNotified = false;
        Delist(component);
        Guard(component, texts::kOnDisable, [&] { component.OnDisable(); });
    }
}

void WorldState::RefreshTree(SceneObject& object) {
    // The tree is collected first and acted on later, since hooks may change the hierarchy.
    // Entries whose component has died by then are skipped.
    std::vector<Ref<Component>> all;
    std::vector<Ref<Component>> stopping;
    object.VisitTree(
        [&](SceneObject& each) {
            bool active = each.IsActiveInHierarchy();
            for (auto& component : each.components) {
                all.emplace_back(component.get());
                if (!active)
                    stopping.emplace_back(component.get());
            }
            return true;
        },
        true);
    // Routines on inactive objects stop before the first OnDisable of this pass is sent.
    for (const auto& component : stopping) {
        if (component)
            StopRoutines(*component);
    }
    for (const auto& component : all) {
        if (component)
            Refresh(*component);
    }
}

void WorldState::Enlist(Component& component) {
    const bool wants[ListCount] = {component.wantsUpdate, component.wantsLateUpdate,
                                   component.wantsFixedUpdate};
    for (int list = 0; list < ListCount; ++list) {
        if (wants[list] && component.listSlot[list] == Component::npos) {
            // The slot is the size before the push: with two entries present, the new one gets
            // slot 2. A slot other than npos means already listed, which keeps duplicates out.
            component.listSlot[list] = lists[list].size();
            lists[list].push_back(&component);
        }
    }
}

void WorldState::Delist(Component& component) {
    for (int list = 0; list < ListCount; ++list)
        Drop(component, static_cast<List>(list));
}

void WorldState::Drop(Component& component, List list) {
    size_t& slot = component.listSlot[list];
    if (slot == Component::npos)
        return;
    // The entry is blanked, not erased, so the slots of other components and the index of a
    // running loop stay right.
    lists[list][slot] = nullptr;
    slot = Component::npos;
    dirty[list] = true;
}

void WorldState::Compact(List list) {
    // Moving entries under a running loop would make it skip or repeat components, so the list
    // stays dirty until a later call.
    if (!dirty[list] || iterating[list] > 0)
        return;
    auto& entries = lists[list];
    size_t kept = 0;
    for (Component* component : entries) {
        if (!component)
            continue;
        // [A, null, B] becomes [A, B], and B's slot changes from 2 to 1. The write position never
        // passes the read position, so the work can be done in place.
        component->listSlot[list] = kept;
        entries[kept++] = component;
    }
    entries.resize(kept);
    dirty[list] = false;
}

void WorldState::RunList(List list, void (*call)(Component&), std::string_view hook) {
    Compact(list);
    ++iterating[list];
    auto& entries = lists[list];
    // Components enlisted during this loop lie beyond count and wait for the next run. Indexing
    // also survives a reallocation of the vector, which iterators would not.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        Component* component = entries[i];
        if (!component)
            continue;
        try {
            call(*component);
        } catch (const std::exception& e) {
            LogHookFailure(*component, hook, e.what());
        } catch (...) {
            LogHookFailure(*component, hook, {});
        }
    }
    --iterating[list];
}

void WorldState::RunStarts() {
    std::vector<Ref<Component>> batch;
    // Components queued by a Start in this batch land in the emptied queue and wait for the next
    // call.
    batch.swap(startQueue);
    for (const auto& entry : batch) {
        Component* component = entry.Get();
        if (!component)
            continue;
        // Cleared even if Start is skipped below, so a component disabled while waiting can be
        // queued again when it is next enabled.
        component->startQueued = false;
        if (component->started || !component->enableNotified)
            continue;
        component->started = true;
        Guard(*component, texts::kStart, [&] { component->Start(); });
        if (entry && component->enableNotified)
            Enlist(*component);
    }
}

void WorldState::RunDestroys() {
    // DestroyNow may queue further objects, so batches are taken until none is left.
    while (!destroyQueue.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue);
        for (const auto& entry : batch) {
            if (Object* object = entry.Get())
                object->DestroyNow();
        }
    }
}

RoutineId WorldState::AddRoutine(std::unique_ptr<RoutineRunner> runner) {
    RoutineRunner* started = runner.get();
    started->id = nextRoutineId++;
    routines.push_back(std::move(runner));
    // Holds back the sweep while the first step runs, so started is still valid when its id is
    // read. The routine may already be finished when the caller gets that id.
    ++routineLoops;
    started->Resume();
    --routineLoops;
    RoutineId id = started->id;
    SweepRoutines();
    return id;
}

void WorldState::StopRoutines(const Component& owner) {
    for (auto& runner : routines) {
        // Only marked here, because the runner may be the very one that is executing this call.
        if (runner->owner == &owner)
            runner->stopped = true;
    }
    SweepRoutines();
}

void WorldState::StopRoutine(RoutineId id) {
    for (auto& runner : routines) {
        if (runner->id == id)
            runner->stopped = true;
    }
    SweepRoutines();
}

bool WorldState::IsRoutineRunning(RoutineId id) const {
    return std::any_of(routines.begin(), routines.end(), [id](const auto& runner) {
        return runner->id == id && !runner->stopped && !runner->finished;
    });
}

void WorldState::RunRoutines(bool endOfFrame) {
    ++routineLoops;
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineRunner* runner = routines[i].get();
        // finished is tested again after IsReady, so a routine that ends during that check is not
        // resumed.
        if (runner->stopped || runner->finished || !runner->IsReady(endOfFrame) || runner->finished)
            continue;
        runner->Resume();
    }
    --routineLoops;
    SweepRoutines();
}

void WorldState::SweepRoutines() {
    if (routineLoops > 0)
        return;
    auto done = [](const std::unique_ptr<RoutineRunner>& runner) {
        // A routine that stops itself is still running its own frame, so it is kept until a later
        // sweep.
        return (runner->stopped || runner->finished) && !runner->running;
    };
    if (std::none_of(routines.begin(), routines.end(), done))
        return;
    std::vector<std::unique_ptr<RoutineRunner>> finished;
    std::vector<std::unique_ptr<RoutineRunner>> kept;
    kept.reserve(routines.size());
    for (auto& runner : routines)
        (done(runner) ? finished : kept).push_back(std::move(runner));
    routines.swap(kept);
    // Frames are freed last: their destructors may start or stop other routines.
    finished.clear();
}

void WorldState::RunHooks(FramePhase phase, float dt, float unscaledDt) {
    auto& list = hooks[static_cast<int>(phase)];
    std::erase_if(list, [](const Hook& hook) { return !hook.hook; });
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        // This copy keeps the hook alive during its call, even if it unregisters itself.
        std::shared_ptr<World::PhaseHook> hook = list[i].hook;
        if (!hook)
            continue;
        try {
            (*hook)(dt, unscaledDt);
        } catch (const std::exception& e) {
            LogSink::Write(LogType::Exception, fmt::format(fmt::runtime(texts::kPhaseHookFailed), e.what()));
        } catch (...) {
            LogSink::Write(LogType::Exception,
                           fmt::format(fmt::runtime(texts::kPhaseHookFailed), texts::kUnknownError));
        }
    }
}

} // namespace engine
