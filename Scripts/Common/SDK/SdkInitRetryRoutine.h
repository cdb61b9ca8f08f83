#pragma once

#include "Platform/Engine/Routine.h"

// Starts the SDK again after a failed start: waits the retry delay in game time, calls
// VornikSDK::Init once and ends.
class SdkInitRetryRoutine : public engine::RoutineSteps {
public:
    engine::Wait Step() override;

private:
    int step = 0;
};
