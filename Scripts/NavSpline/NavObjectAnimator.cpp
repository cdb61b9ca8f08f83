/*
 * Maps movement and speed to one of three animation names and plays that name when the choice
 * changes. Each object starts from a copy of the shared defaults, which ChangeAnimName can
 * override or restore.
 */
#include "Scripts/NavSpline/NavObjectAnimator.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Engine/Random.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"
#include "Scripts/NavSpline/NavAgentTexts.h"

namespace {

const std::array<std::string, NavObjectAnimator::kAnimCount>& DefaultNames() {
    namespace texts = nav_agent_texts;
    static const std::array<std::string, NavObjectAnimator::kAnimCount> names{
        std::string(texts::kAnimIdle), std::string(texts::kAnimWalk), std::string(texts::kAnimRun)};
    return names;
}

size_t Slot(AnimId animId) {
    return static_cast<size_t>(animId);
}

} // namespace

NavObjectAnimator::NavObjectAnimator(engine::Component* target) : names(DefaultNames()), animator(target) {}

void NavObjectAnimator::UpdateAnimation(bool isMoving) {
    // With the default speeds, 3 against a threshold of 5 gives Walk, and exactly 5 gives Run.
    AnimId key = !isMoving ? AnimId::Idle : MoveSpeed >= SwitchRunSpeed ? AnimId::Run : AnimId::Walk;
    // Without a target the key stays as it was, so a target set later still gets its animation on
    // the next update.
    if (!animator || key == currentKey)
        return;
    currentKey = key;
    Play(names[Slot(key)]);
}

void NavObjectAnimator::Play(const std::string& name) {
    engine::Component* target = animator.Get();
    if (auto* stateMachine = dynamic_cast<animation::Animator*>(target)) {
        stateMachine->CrossFade(name, 0.0f, 0, engine::Random::Value());
    } else if (auto* skinning = dynamic_cast<GPUSkinningPlayerComponent*>(target)) {
        // A component without a player plays nothing, yet the key is already stored.
        if (GPUSkinningPlayer* player = skinning->GetPlayer())
            player->Play(name);
    }
}

void NavObjectAnimator::ChangeAnimName(AnimId animId, const std::optional<std::string>& name) {
    if (!IsValid(animId))
        return;
    names[Slot(animId)] = name ? *name : DefaultNames()[Slot(animId)];
}

const std::string& NavObjectAnimator::GetAnimName(AnimId animId) const {
    // An id out of range reads the idle name, which keeps the array access in bounds.
    return names[IsValid(animId) ? Slot(animId) : Slot(AnimId::Idle)];
}
