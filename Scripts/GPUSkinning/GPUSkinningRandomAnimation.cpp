/*
 * Changes idle variations on a timer and in answer to the player's clip events. Start indexes the
 * groups and subscribes; a start event selects the group and the stay time, Update counts that
 * time and draws a variation, and an end event leads from a transition clip to its target. The
 * lookup tables point into AnimationGroups, so that vector and its RandomAnimations must not be
 * resized after Start.
 */
#include "Scripts/GPUSkinning/GPUSkinningRandomAnimation.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/Time.h"
#include "Scripts/GPUSkinning/GPUSkinningAddOn.h"

#include <algorithm>

// An empty list blocks nothing, and a variation does not block itself even when its own name is
// listed.
bool GPUSkinningRandomAnimation::RandomAnimation::IsDisconnectAnimation(const std::string& animName) const {
    return !DisconnectAnimations.empty() && animName != AnimName &&
           std::find(DisconnectAnimations.begin(), DisconnectAnimations.end(), animName) !=
               DisconnectAnimations.end();
}

void GPUSkinningRandomAnimation::Start() {
    GPUSkinningPlayer* player = AddOnPlayer(*this, playerComponent);
    if (!player)
        return;
    player->onAnimStart.Add(AddOnListener(*this, &GPUSkinningRandomAnimation::HandleAnimStart));
    player->onAnimEnd.Add(AddOnListener(*this, &GPUSkinningRandomAnimation::HandleAnimEnd));
    for (AnimationGroup& group : AnimationGroups) {
        groupsByMainName.insert_or_assign(group.MainAnimName, &group);
        for (const RandomAnimation& random : group.RandomAnimations) {
            group.RandomAnimationDict.insert_or_assign(random.AnimName, &random);
            // These names keep the group current. The main clip is not added, so unless it is also
            // a variation, its start drops the group and finds it again by main name.
            group.RefAnimations.insert(random.AnimName);
            for (const AnimationPair& pair : random.TransitionAnimations) {
                group.RefAnimations.insert(pair.TransitiveAnimName);
                targetByTransition.insert_or_assign(pair.TransitiveAnimName, random.AnimName);
            }
        }
    }
    // A clip that began before the listeners were added is handled here as if it had just started.
    if (auto playing = player->GetPlayingClipName())
        HandleAnimStart(*playing);
}

void GPUSkinningRandomAnimation::Update() {
    if (!currentGroup)
        return;
    stayElapsed += engine::Time::GetDeltaTime();
    if (stayTime <= stayElapsed)
        PickNextRandomAnimation();
}

void GPUSkinningRandomAnimation::Stay(const RandomAnimation* variation) {
    stayElapsed = 0.0f;
    stayTime = variation ? engine::Random::Range(variation->StayTimeRange.x, variation->StayTimeRange.y)
                         : kMainStayTime;
}

void GPUSkinningRandomAnimation::HandleAnimStart(const std::string& name) {
    currentAnimName = name;
    if (currentGroup && !currentGroup->RefAnimations.contains(name))
        currentGroup = nullptr;
    if (!currentGroup) {
        auto found = groupsByMainName.find(name);
        if (found == groupsByMainName.end())
            return;
        currentGroup = found->second;
        if (currentGroup->RandomImmediate) {
            PickNextRandomAnimation();
            return;
        }
    }
    // A transition clip is not in this dictionary, so it gets the long main stay and can run to
    // its end event without the timer cutting in.
    auto variation = currentGroup->RandomAnimationDict.find(name);
    Stay(variation == currentGroup->RandomAnimationDict.end() ? nullptr : variation->second);
}

void GPUSkinningRandomAnimation::PickNextRandomAnimation() {
    if (!currentGroup || currentGroup->RandomAnimations.empty())
        return;
    weights.clear();
    std::int32_t total = 0;
    for (const RandomAnimation& random : currentGroup->RandomAnimations) {
        // Blocked variations and negative weights count as 0 but keep their place, so indexes in
        // weights match RandomAnimations.
        const std::int32_t weight =
            random.IsDisconnectAnimation(currentAnimName) ? 0 : std::max(random.Weight, 0);
        total += weight;
        weights.push_back(weight);
    }
    const float draw = engine::Random::Range(0.0f, static_cast<float>(total));
    // With weights 1, 3, 0 and a draw of 2.5, the first entry leaves 1.5, which is below 3, so
    // index 1 is picked.
    const int index = WeightedIndex<std::int32_t, float>(weights, draw);
    const RandomAnimation& chosen = currentGroup->RandomAnimations[static_cast<size_t>(index)];
    // Drawing the clip already current starts no fade, just a new stay time.
    if (chosen.AnimName == currentAnimName) {
        Stay(&chosen);
        return;
    }
    // Kept because currentAnimName is overwritten before the transition lookup, which needs the
    // clip being left.
    const std::string previous = currentAnimName;
    currentAnimName = chosen.AnimName;
    auto pair = std::find_if(chosen.TransitionAnimations.begin(), chosen.TransitionAnimations.end(),
                             [&](const AnimationPair& entry) { return entry.FromAnimName == previous; });
    if (pair != chosen.TransitionAnimations.end())
        currentAnimName = pair->TransitiveAnimName;
    const float fade = chosen.TransitionDuration;
    if (GPUSkinningPlayer* player = AddOnPlayer(*this, playerComponent))
        player->CrossFade(currentAnimName, fade);
}

void GPUSkinningRandomAnimation::HandleAnimEnd(const std::string& name) {
    if (!currentGroup)
        return;
    // Clips that are not transitions have no target, so their end changes nothing. The table
    // covers all groups, hence the second lookup in the current one.
    auto target = targetByTransition.find(name);
    if (target == targetByTransition.end())
        return;
    auto variation = currentGroup->RandomAnimationDict.find(target->second);
    if (variation == currentGroup->RandomAnimationDict.end())
        return;
    currentAnimName = variation->first;
    const float fade = variation->second->TransitionDuration;
    const std::string next = currentAnimName;
    if (GPUSkinningPlayer* player = AddOnPlayer(*this, playerComponent))
        player->CrossFade(next, fade);
}
