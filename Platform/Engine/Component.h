#pragma once

#include "Platform/Engine/Message.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

// A part of a scene object with per-frame hooks. The base hooks do nothing; an override need
// not call them (the base Update, LateUpdate and FixedUpdate take the component off the frame
// lists, which is how the world skips components that have nothing to do).
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

    // Runs the routine to its first wait. Returns 0 (and logs) when the object is inactive or
    // being destroyed. Routines stop when the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    RoutineId StartRoutine(std::unique_ptr<RoutineSteps> steps);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // A handler for messages sent by method name to this component's object.
    using MessageHandler = std::function<void(const MessageArg&)>;
    void RegisterMessage(std::string name, MessageHandler handler);
    void UnregisterMessage(const std::string& name);
    const MessageHandler* FindMessageHandler(const std::string& name) const;

    // Fields given by an object template or scene document, before Awake runs.
    virtual void Deserialize(const nlohmann::json& fields);
    // The fields a copy needs; Instantiate of a live object passes them to the copy's Deserialize.
    virtual void Serialize(nlohmann::json& fields) const;

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    void RequestDestroy() override;
    void DestroyNow() override;

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;
    friend struct WorldState;
    friend struct TemplateBuilder;

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;
    bool startQueued = false;
    // Frame lists this component is on; cleared when its base hook shows it has nothing to do.
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool wantsFixedUpdate = true;
    size_t listSlot[3] = {npos, npos, npos};
    std::vector<std::pair<std::string, MessageHandler>> messageHandlers;

    static constexpr size_t npos = static_cast<size_t>(-1);
};

} // namespace engine

#include "Platform/Engine/SceneObject.h"

template <class T> T* engine::Component::GetComponent() const {
    return owner->GetComponent<T>();
}
