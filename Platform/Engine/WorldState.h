#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/RoutineRunner.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// The world's bookkeeping, shared by the engine's own files.
struct WorldState {
    enum List { UpdateList, LateUpdateList, FixedUpdateList, ListCount };

    static WorldState& Get();

    // Objects and hierarchy.
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> owned;
    std::vector<SceneObject*> roots;
    SceneObject* Adopt(std::unique_ptr<SceneObject> object);
    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    void Free(SceneObject* object);

    // Component life: brings the component's notices in line with its flags (Awake on first
    // activation, OnEnable/OnDisable, Start queue, frame lists).
    void Refresh(Component& component);
    // Refresh for every component of the subtree; routines stop on objects that went inactive.
    void RefreshTree(SceneObject& object);
    void Enlist(Component& component);
    void Delist(Component& component);
    void Drop(Component& component, List list);

    // Frame lists: slots are cleared on removal and compacted when no loop runs over the list.
    std::vector<Component*> lists[ListCount];
    int iterating[ListCount] = {};
    bool dirty[ListCount] = {};
    void RunList(List list, void (*call)(Component&), std::string_view hook);
    void Compact(List list);

    std::vector<Ref<Component>> startQueue;
    void RunStarts();

    std::vector<Ref<Object>> destroyQueue;
    void QueueDestroy(Object* object) { destroyQueue.emplace_back(object); }
    void RunDestroys();

    // Routines.
    std::vector<std::unique_ptr<RoutineRunner>> routines;
    int routineLoops = 0;
    RoutineId nextRoutineId = 1;
    RoutineId AddRoutine(std::unique_ptr<RoutineRunner> runner);
    void StopRoutines(const Component& owner);
    void StopRoutine(RoutineId id);
    bool IsRoutineRunning(RoutineId id) const;
    void RunRoutines(bool endOfFrame);
    void SweepRoutines();

    // Phase hooks.
    struct Hook {
        int id;
        std::shared_ptr<World::PhaseHook> hook;
    };
    std::vector<Hook> hooks[static_cast<int>(FramePhase::EndOfFrame) + 1];
    int nextHookId = 1;
    void RunHooks(FramePhase phase, float dt, float unscaledDt);

    // Scenes.
    std::map<std::string, nlohmann::json> scenes;
    std::string activeScene;
    bool sceneLoadPending = false;
    std::string pendingSceneName;
    nlohmann::json pendingScene;
    std::vector<std::pair<int, std::shared_ptr<World::SceneLoaded>>> sceneLoadedListeners;
    int nextListenerId = 1;
    void RunSceneLoad();
    static bool CheckScene(const std::string& name, const nlohmann::json& document);

    bool inFrame = false;
    bool endOfFrameStarted = false;
    bool quitting = false;

    // Runs a hook of a component; an exception is logged and the frame goes on.
    template <class F> static void Guard(Component& component, std::string_view hook, F&& call);
    static void LogHookFailure(Component& component, std::string_view hook, std::string_view what);
};

template <class F> void WorldState::Guard(Component& component, std::string_view hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogHookFailure(component, hook, e.what());
    } catch (...) {
        LogHookFailure(component, hook, {});
    }
}

} // namespace engine
