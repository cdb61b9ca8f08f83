#pragma once

#include "Platform/Animation/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

#include <cstdint>

// Each frame, when the source animator's current state on layer 0 changes, makes the target play
// that state from the source's normalised time. Only changes are copied: afterwards both run on
// their own, and a state re-entered under the same hash is not copied again.
class SyncAnimator : public engine::Component {
public:
    engine::Ref<animation::Animator> SourceAnimator;
    engine::Ref<animation::Animator> TargetAnimator;

protected:
    void Update() override;

private:
    int32_t lastState = 0;
};
