#pragma once

#include "Platform/Engine/SceneObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The frame stages other platform modules can join, in frame order.
enum class FramePhase {
    Dispatch,  // after the main-thread dispatcher drained
    FixedStep, // after each fixed step's FixedUpdate calls (dt is the fixed step)
    Input,     // input and UI stage dispatch, before Start and Update
    // The animation phase, after routines and before LateUpdate, in three fixed steps:
    Timelines,  // timelines (cut-scenes) first,
    Animators,  // then animators, which see the parameters timelines set this frame,
    Animation,  // then tweens and clocks (audio, video).
    Render,     // after LateUpdate: cameras, culling (before end-of-frame routines)
    EndOfFrame, // after end-of-frame routines, before deferred destroys and scene loads
};

// The single world. RunFrame runs, in order: time; the dispatcher; fixed steps; input; Start;
// Update; routines; animation (timelines, animators, tweens and clocks); LateUpdate; render;
// end-of-frame routines; deferred destroys and scene loads. Tests drive frames with a chosen dt; nothing
// reads the wall clock.
class World {
public:
    using PhaseHook = std::function<void(float dt, float unscaledDt)>;
    using SceneLoaded = std::function<void(const std::string& sceneName)>;

    // A call from inside a frame is ignored.
    static void RunFrame(float dt);
    // For tests: destroys every object at once, drops routines, pending destroys and scene
    // loads, and resets time and input. Instance ids go on counting; hooks stay registered.
    static void Reset();
    static bool IsInFrame();

    // A hook added while its phase runs starts with the next frame.
    static int AddPhaseHook(FramePhase phase, PhaseHook hook);
    static void RemovePhaseHook(int id);

    // Scenes are JSON documents (see docs/formats.md). A load happens at the end of the frame:
    // non-persistent roots are destroyed, the scene's objects are built, "scene loaded" is raised.
    static void RegisterScene(const std::string& name, nlohmann::json document);
    // Returns false (and logs) when no scene of that name is registered.
    static bool LoadScene(const std::string& name);
    // Returns false (and logs) when the document is not a scene.
    static bool LoadScene(const std::string& name, const nlohmann::json& document);
    static const std::string& GetActiveSceneName();
    static int AddSceneLoaded(SceneLoaded listener);
    static void RemoveSceneLoaded(int id);

    // Top-level objects in order.
    static std::vector<SceneObject*> GetRootObjects();
    // Every object in search order: roots in order, each tree depth-first. Skips objects being
    // destroyed, and inactive ones unless includeInactive.
    static bool VisitObjects(const std::function<bool(SceneObject&)>& visitor, bool includeInactive = false);
    static size_t GetObjectCount();

    // Components of type T or a subclass in the loaded scenes, in search order; a component
    // that is disabled counts as inactive.
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // App notices to every component: pause or resume, and quit (which also saves preferences).
    static void Pause(bool paused);
    static void Quit();
    static bool IsQuitting();
};

template <class T> T* World::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    VisitObjects(
        [&](SceneObject& object) {
            for (T* match : object.GetComponents<T>()) {
                if (includeInactive || match->IsEnabled()) {
                    found = match;
                    return false;
                }
            }
            return true;
        },
        includeInactive);
    return found;
}

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    VisitObjects(
        [&](SceneObject& object) {
            for (T* match : object.GetComponents<T>()) {
                if (includeInactive || match->IsEnabled())
                    found.push_back(match);
            }
            return true;
        },
        includeInactive);
    return found;
}

} // namespace engine
