#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Routine.h"

// Hides its children on every enabling and shows them again after a delay of game time.
class DelayedChildReveal : public engine::Component {
public:
    float delayTime = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowChildrenRoutine();
    void SetChildrenActive(bool active);
};
