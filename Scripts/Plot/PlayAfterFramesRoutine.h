#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Routine.h"

class Plot;

// Waits one frame three times, then plays the cut-scene's timeline.
class PlayAfterFramesRoutine : public engine::RoutineSteps {
public:
    explicit PlayAfterFramesRoutine(Plot& plot);
    engine::Wait Step() override;

private:
    static constexpr int kWaitFrames = 3;
    engine::Ref<Plot> plot;
    int step = 0;
};
