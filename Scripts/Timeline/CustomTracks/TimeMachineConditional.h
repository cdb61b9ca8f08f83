#pragma once

#include "Platform/Engine/Component.h"

// A flag the scripts set to let a time-machine clip with the AntiRiotLeave condition act.
class TimeMachineConditional : public engine::Component {
public:
    bool GetAntiRiotLeave() const { return antiRiotLeave; }
    void SetAntiRiotLeave(bool value) { antiRiotLeave = value; }

private:
    bool antiRiotLeave = false;
};
