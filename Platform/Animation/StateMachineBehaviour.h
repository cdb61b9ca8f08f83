#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

namespace animation {

class Animator;
struct AnimatorStateInfo;

// Script-free logic attached to one state of a controller. Every animator gets its own
// instances, made from the controller's description, so per-instance state stays per animator.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // Fields from the controller document, before the first notice.
    virtual void Deserialize(const nlohmann::json& fields);

    // When the state, or a transition into it, begins.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex);
    // Each step while the state plays or is the target of a transition.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex);
    // When the state is left (at the end of the transition out of it).
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex);
};

// Behaviour types that controller documents can name.
class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    // A second registration of a name replaces the first.
    static void Register(const std::string& typeName, Factory factory);
    template <class T> static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    // Null when the name is not registered.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName);
};

} // namespace animation
