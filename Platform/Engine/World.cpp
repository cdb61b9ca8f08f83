/*
 * Drives the world frame by frame and owns the entry points for hooks, scenes and app notices, all
 * working on the one WorldState. RunFrame calls the stages in a fixed order and leaves deferred
 * destroys and scene loads to the end, after the component callbacks, routines and hooks of that
 * frame. LoadScene therefore only records a request, which RunSceneLoad carries out later. Code
 * called from here may change the world, so several loops work on copies or on Ref handles.
 */
#include "Platform/Engine/World.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/WorldState.h"

#include <fmt/format.h>

namespace engine {

void World::RunFrame(float dt) {
    auto& world = WorldState::Get();
    ENGINE_ASSERT_MAIN_THREAD();
    // A nested call returns before BeginFrame, so neither the clocks nor the frame count move
    // twice.
    if (world.inFrame)
        return;
    world.inFrame = true;
    world.endOfFrameStarted = false;

    Time::BeginFrame(dt);
    // Read once, before the fixed steps. The later stages all get these values, even if a callback
    // changes the time scale during the frame.
    const float scaled = Time::GetDeltaTime();
    const float unscaled = Time::GetUnscaledDeltaTime();

    Dispatcher::Drain();
    world.RunHooks(FramePhase::Dispatch, scaled, unscaled);

    while (Time::TakeFixedStep()) {
        Time::BeginFixedStep();
        world.RunList(
            WorldState::FixedUpdateList, [](Component& c) { c.FixedUpdate(); }, texts::kFixedUpdate);
        // Read after the FixedUpdate calls, so a step length changed there already reaches the
        // hooks of this step.
        const float step = Time::GetFixedDeltaTime();
        world.RunHooks(FramePhase::FixedStep, step, step);
        Time::EndFixedStep();
    }

    world.RunHooks(FramePhase::Input, scaled, unscaled);
    world.RunStarts();
    world.RunList(
        WorldState::UpdateList, [](Component& c) { c.Update(); }, texts::kUpdate);
    world.RunRoutines(false);
    world.RunHooks(FramePhase::Timelines, scaled, unscaled);
    world.RunHooks(FramePhase::Animators, scaled, unscaled);
    world.RunHooks(FramePhase::Animation, scaled, unscaled);
    world.RunList(
        WorldState::LateUpdateList, [](Component& c) { c.LateUpdate(); }, texts::kLateUpdate);
    world.RunHooks(FramePhase::Render, scaled, unscaled);
    world.endOfFrameStarted = true;
    world.RunRoutines(true);
    world.RunHooks(FramePhase::EndOfFrame, scaled, unscaled);

    world.RunDestroys();
    world.RunSceneLoad();
    Input::EndFrame();
    world.inFrame = false;
}

void World::Reset() {
    auto& world = WorldState::Get();
    // A load still waiting is dropped first, so it can't build objects in a later frame.
    world.sceneLoadPending = false;
    world.pendingScene = nullptr;
    // Teardown hooks may create objects; keep going until none is left.
    while (!world.roots.empty()) {
        // Destroying a root changes world.roots, so the loop walks a copy. Teardown of one root
        // may also destroy another in the copy, hence the check before each destroy.
        std::vector<SceneObject*> roots = world.roots;
        for (SceneObject* root : roots) {
            if (!root->IsDestroyed())
                Object::DestroyImmediate(root);
        }
        world.RunDestroys();
    }
    world.RunDestroys();
    world.owned.clear();
    // Destroying a routine can run destructors of what it holds. With the list moved aside first,
    // such code finds world.routines empty and not half cleared.
    auto routines = std::move(world.routines);
    world.routines.clear();
    routines.clear();
    world.startQueue.clear();
    for (int list = 0; list < WorldState::ListCount; ++list) {
        world.lists[list].clear();
        world.dirty[list] = false;
    }
    world.scenes.clear();
    world.activeScene.clear();
    world.quitting = false;
    world.inFrame = false;
    Time::Reset();
    Input::Reset();
}

bool World::IsInFrame() {
    return WorldState::Get().inFrame;
}

int World::AddPhaseHook(FramePhase phase, PhaseHook hook) {
    auto& world = WorldState::Get();
    int id = world.nextHookId++;
    world.hooks[static_cast<int>(phase)].push_back({id, std::make_shared<PhaseHook>(std::move(hook))});
    return id;
}

// Empties the entry but leaves it in its list, so the other hooks keep their places even when a
// hook is removed while its phase runs. An unknown id does nothing.
void World::RemovePhaseHook(int id) {
    for (auto& list : WorldState::Get().hooks) {
        for (auto& hook : list) {
            if (hook.id == id)
                hook.hook.reset();
        }
    }
}

// Registering a name again replaces its document. The shape is not checked here but on each
// LoadScene.
void World::RegisterScene(const std::string& name, nlohmann::json document) {
    WorldState::Get().scenes[name] = std::move(document);
}

bool World::LoadScene(const std::string& name) {
    auto& world = WorldState::Get();
    auto found = world.scenes.find(name);
    if (found == world.scenes.end()) {
        LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kUnknownScene), name));
        return false;
    }
    return LoadScene(name, found->second);
}

// True means the request was accepted, not that the scene is loaded. There is room for one
// request: a second call before the end of the frame replaces the first.
bool World::LoadScene(const std::string& name, const nlohmann::json& document) {
    if (!WorldState::CheckScene(name, document))
        return false;
    auto& world = WorldState::Get();
    world.sceneLoadPending = true;
    world.pendingSceneName = name;
    world.pendingScene = document;
    return true;
}

const std::string& World::GetActiveSceneName() {
    return WorldState::Get().activeScene;
}

int World::AddSceneLoaded(SceneLoaded listener) {
    auto& world = WorldState::Get();
    int id = world.nextListenerId++;
    world.sceneLoadedListeners.emplace_back(id, std::make_shared<SceneLoaded>(std::move(listener)));
    return id;
}

void World::RemoveSceneLoaded(int id) {
    std::erase_if(WorldState::Get().sceneLoadedListeners,
                  [id](const auto& entry) { return entry.first == id; });
}

// A document needs no object list: an empty JSON object passes and gives a scene without objects.
// A JSON array fails, and so does an object list that is not an array.
bool WorldState::CheckScene(const std::string& name, const nlohmann::json& document) {
    const auto objects = document.is_object() ? document.find(texts::kKeyObjects) : document.end();
    if (!document.is_object() || (objects != document.end() && !objects->is_array())) {
        LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kBadScene), name, texts::kSceneShape));
        return false;
    }
    return true;
}

void WorldState::RunSceneLoad() {
    if (!sceneLoadPending)
        return;
    // The request is taken out before any outside code runs. A LoadScene call from a teardown hook
    // or a listener is then kept as a new request for the next frame's end and not wiped by this
    // load.
    sceneLoadPending = false;
    std::string name = std::move(pendingSceneName);
    nlohmann::json document = std::move(pendingScene);
    pendingScene = nullptr;
    std::vector<SceneObject*> doomed;
    // Roots are collected first, since destroying them inside this loop would change the list
    // being walked.
    for (SceneObject* root : roots) {
        if (!root->IsPersistent())
            doomed.push_back(root);
    }
    // Held as Ref and not as plain pointers, because the teardown of one root may destroy another
    // one on the list.
    std::vector<Ref<SceneObject>> refs(doomed.begin(), doomed.end());
    for (const auto& root : refs)
        Object::DestroyImmediate(root.Get());
    if (auto objects = document.find(texts::kKeyObjects); objects != document.end()) {
        for (const auto& objectTemplate : *objects)
            BuildFromTemplate(objectTemplate);
    }
    // Set after building, so code that runs while the objects are built still sees the previous
    // scene's name, while listeners see the new one.
    activeScene = name;
    // Listeners may add or remove listeners, so a copy is walked. One removed during this loop is
    // still called for this load; one added is first called for the next.
    auto listeners = sceneLoadedListeners;
    for (const auto& entry : listeners) {
        // Each call is guarded on its own, so a listener that throws is logged and the rest still
        // run.
        try {
            (*entry.second)(name);
        } catch (const std::exception& e) {
            LogSink::Write(LogType::Exception, fmt::format(fmt::runtime(texts::kListenerFailed), e.what()));
        } catch (...) {
            LogSink::Write(LogType::Exception,
                           fmt::format(fmt::runtime(texts::kListenerFailed), texts::kUnknownError));
        }
    }
}

// Returns a copy, so the caller may create or destroy roots while walking it.
std::vector<SceneObject*> World::GetRootObjects() {
    std::vector<SceneObject*> roots;
    for (SceneObject* root : WorldState::Get().roots) {
        if (!root->IsDestroying())
            roots.push_back(root);
    }
    return roots;
}

bool World::VisitObjects(const std::function<bool(SceneObject&)>& visitor, bool includeInactive) {
    auto& roots = WorldState::Get().roots;
    // Goes by index and reads the size each time, so a root that the visitor appends is visited
    // too, and growth of the list does no harm. A visitor that returns false ends the whole walk,
    // and the result is then false.
    for (size_t i = 0; i < roots.size(); ++i) {
        if (!roots[i]->VisitTree(visitor, includeInactive))
            return false;
    }
    return true;
}

size_t World::GetObjectCount() {
    return WorldState::Get().owned.size();
}

namespace {
// Takes a snapshot before any notice goes out. A callback can then create or destroy components
// freely: new ones are not told, and the callers skip those that are gone.
std::vector<Ref<Component>> ActiveComponents() {
    std::vector<Ref<Component>> found;
    World::VisitObjects([&](SceneObject& object) {
        for (size_t i = 0; i < object.GetComponentCount(); ++i) {
            Component* component = object.GetComponentAt(i);
            if (component->IsActiveAndEnabled())
                found.emplace_back(component);
        }
        return true;
    });
    return found;
}
} // namespace

void World::Pause(bool paused) {
    for (const auto& component : ActiveComponents()) {
        if (component)
            WorldState::Guard(*component, texts::kOnApplicationPause,
                              [&] { component->OnApplicationPause(paused); });
    }
}

void World::Quit() {
    // Set before the notices, so IsQuitting already answers true inside OnApplicationQuit.
    WorldState::Get().quitting = true;
    for (const auto& component : ActiveComponents()) {
        if (component)
            WorldState::Guard(*component, texts::kOnApplicationQuit, [&] { component->OnApplicationQuit(); });
    }
    // Comes last, so preferences changed in an OnApplicationQuit callback are saved too.
    Preferences::Save();
}

bool World::IsQuitting() {
    return WorldState::Get().quitting;
}

} // namespace engine
