#pragma once

#include "Platform/Animation/Animator.h"
#include "Platform/Animation/StateMachineBehaviour.h"

#include <string>
#include <vector>

// A candidate state of ChangeRandomAnimation and its weight.
struct AnimationConfig {
    std::string Name;
    float Probability = 0.0f;
};

// On its state: once the state has completed DelayRound loops, and then at every further
// completed loop while it keeps playing, draws r from [0, 1] and cross-fades to the first entry
// whose weight takes it (r <= weight, else r -= weight and on); weights adding up to less than r
// choose nothing that time. No draw happens while layer 0 is in a transition.
class ChangeRandomAnimation : public animation::StateMachineBehaviour {
public:
    std::vector<AnimationConfig> AnimationsList;
    int DelayRound = 5;
    // Of the current state's length.
    float TransitionDuration = 0.1f;

    void Deserialize(const nlohmann::json& fields) override;
    void OnStateEnter(animation::Animator& animator, const animation::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateUpdate(animation::Animator& animator, const animation::AnimatorStateInfo& state,
                       int layerIndex) override;

    // The entry that a draw of r takes, or -1 for none.
    int Choose(float r) const;

private:
    void TryChangeAnimation(animation::Animator& animator, int loop);

    int nextLoop = 0;
};
