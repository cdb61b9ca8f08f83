/*
 * Keeps one process-wide map from type names to factories and gives behaviours empty default
 * callbacks, so a subclass overrides just the ones it needs.
 */
#include "Platform/Animation/StateMachineBehaviour.h"

#include <map>

namespace animation {
namespace {
// The static is built on the first call, so a Register that runs during static initialisation of
// another source still finds a live map.
std::map<std::string, BehaviourRegistry::Factory>& Factories() {
    static std::map<std::string, BehaviourRegistry::Factory> factories;
    return factories;
}
} // namespace

void StateMachineBehaviour::Deserialize(const nlohmann::json&) {}
void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

void BehaviourRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> BehaviourRegistry::Create(const std::string& typeName) {
    auto found = Factories().find(typeName);
    return found == Factories().end() ? nullptr : found->second();
}

} // namespace animation
