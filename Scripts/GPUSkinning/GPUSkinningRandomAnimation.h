#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class GPUSkinningPlayerComponent;

// Varies idle behaviour: while a group's main clip or one of its variations plays, after a random
// stay time it cross-fades to a randomly weighted variation, optionally through a transition clip.
class GPUSkinningRandomAnimation : public engine::Component {
public:
    struct AnimationPair {
        std::string FromAnimName;
        std::string TransitiveAnimName;
    };

    struct RandomAnimation {
        std::string AnimName;
        std::vector<AnimationPair> TransitionAnimations;
        std::vector<std::string> DisconnectAnimations;
        std::int32_t Weight = 0;
        glm::vec2 StayTimeRange{0.0f};
        float TransitionDuration = 0.1f;

        bool IsDisconnectAnimation(const std::string& animName) const;
    };

    struct AnimationGroup {
        std::string MainAnimName;
        std::vector<RandomAnimation> RandomAnimations;
        bool RandomImmediate = false;
        std::unordered_map<std::string, const RandomAnimation*> RandomAnimationDict;
        std::unordered_set<std::string> RefAnimations;
    };

    // Stay time when the clip that started is not one of the group's variations.
    static constexpr float kMainStayTime = 999.0f;

    std::vector<AnimationGroup> AnimationGroups;

    void HandleAnimStart(const std::string& name);
    void HandleAnimEnd(const std::string& name);

    // The entry a draw r in [0, total] picks: the first whose weight exceeds what is left of r.
    // A draw past every entry picks the last entry of positive weight, or the last entry when
    // every weight is 0; -1 for an empty list.
    template <class W, class R> static int WeightedIndex(std::span<const W> weights, R r);

    const AnimationGroup* GetCurrentGroup() const { return currentGroup; }
    float GetStayTime() const { return stayTime; }

protected:
    void Start() override;
    void Update() override;

private:
    void PickNextRandomAnimation();
    void Stay(const RandomAnimation* variation);

    engine::Ref<GPUSkinningPlayerComponent> playerComponent;
    std::unordered_map<std::string, AnimationGroup*> groupsByMainName;
    std::unordered_map<std::string, std::string> targetByTransition;
    std::string currentAnimName;
    AnimationGroup* currentGroup = nullptr;
    float stayElapsed = 0.0f;
    float stayTime = 0.0f;
    std::vector<std::int32_t> weights;
};

template <class W, class R> int GPUSkinningRandomAnimation::WeightedIndex(std::span<const W> weights, R r) {
    if (weights.empty())
        return -1;
    int lastPositive = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > W{0})
            lastPositive = static_cast<int>(i);
        if (r < static_cast<R>(weights[i]))
            return static_cast<int>(i);
        r -= static_cast<R>(weights[i]);
    }
    return lastPositive >= 0 ? lastPositive : static_cast<int>(weights.size()) - 1;
}
