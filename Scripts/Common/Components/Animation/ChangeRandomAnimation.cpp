/*
 * Implements a state behaviour that swaps the playing animation at random on loop boundaries.
 * Deserialize fills the weighted list and the timing; OnStateEnter arms nextLoop, and
 * OnStateUpdate turns the state's normalised time into a loop count for TryChangeAnimation, which
 * decides whether a draw is due and starts the cross-fade. nextLoop carries the schedule from one
 * call to the next.
 */
#include "Scripts/Common/Components/Animation/ChangeRandomAnimation.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Random.h"
#include "Scripts/Common/Components/Animation/AnimationTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace texts = animation_helper_texts;

void ChangeRandomAnimation::Deserialize(const nlohmann::json& fields) {
    try {
        // Everything is parsed into locals first, so a field that throws leaves the old settings
        // whole instead of half replaced.
        std::vector<AnimationConfig> list;
        if (auto found = fields.find(texts::kAnimationsList); found != fields.end()) {
            for (const nlohmann::json& entry : found->get_ref<const nlohmann::json::array_t&>()) {
                list.push_back(
                    {entry.at(texts::kName).get<std::string>(), entry.at(texts::kProbability).get<float>()});
            }
        }
        int delay = fields.value(texts::kDelayRound, DelayRound);
        float duration = fields.value(texts::kTransitionDuration, TransitionDuration);
        AnimationsList = std::move(list);
        DelayRound = delay;
        TransitionDuration = duration;
    } catch (const std::exception& e) {
        engine::LogSink::Write(engine::LogType::Warning, fmt::format(texts::kBadBehaviourFields, e.what()));
    }
}

void ChangeRandomAnimation::OnStateEnter(animation::Animator& animator, const animation::AnimatorStateInfo&,
                                         int) {
    nextLoop = DelayRound;
    // Loop 0 is due at once only when DelayRound is 0 or less.
    TryChangeAnimation(animator, 0);
}

void ChangeRandomAnimation::OnStateUpdate(animation::Animator& animator,
                                          const animation::AnimatorStateInfo& state, int) {
    // Completed loops; a normalised time too large for an int counts as the largest.
    double loops = std::floor(static_cast<double>(state.normalizedTime));
    int loop = loops >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                        : static_cast<int>(std::max(loops, 0.0));
    TryChangeAnimation(animator, loop);
}

int ChangeRandomAnimation::Choose(float r) const {
    for (size_t i = 0; i < AnimationsList.size(); ++i) {
        // With weights 0.2 and 0.5, r = 0.6 fails the first, becomes 0.4 and takes index 1; r =
        // 0.9 ends at 0.2 and yields -1.
        if (r <= AnimationsList[i].Probability) {
            return static_cast<int>(i);
        }
        r -= AnimationsList[i].Probability;
    }
    return -1;
}

void ChangeRandomAnimation::TryChangeAnimation(animation::Animator& animator, int loop) {
    // A cross-fade of no length enters its target inside the call; a target that draws on entry
    // would draw again from in here, without end if two states lead to each other.
    static bool drawing = false;
    if (drawing || animator.IsInTransition(0) || AnimationsList.empty() || loop < nextLoop) {
        return;
    }
    // Moved on before the draw, so a draw that chooses nothing also waits for the next loop; at
    // the largest int, adding 1 would overflow.
    nextLoop = loop == std::numeric_limits<int>::max() ? loop : loop + 1;
    int chosen = Choose(engine::Random::Value());
    if (chosen >= 0) {
        drawing = true;
        struct Reset {
            ~Reset() { drawing = false; }
        } reset;
        animator.CrossFade(AnimationsList[static_cast<size_t>(chosen)].Name, TransitionDuration);
    }
}
