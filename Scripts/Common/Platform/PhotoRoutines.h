#pragma once

#include "Platform/Engine/Routine.h"

#include <string_view>

// Waits one frame, then makes one NativeBridge call without arguments and ends. A failing call
// ends the routine with the failure.
class OneFrameBridgeCall : public engine::RoutineSteps {
public:
    explicit OneFrameBridgeCall(std::string_view method) : method(method) {}
    engine::Wait Step() override;

private:
    std::string_view method;
    int step = 0;
};

class CameraOpenRoutine : public OneFrameBridgeCall {
public:
    CameraOpenRoutine();
};

class GalleryOpenRoutine : public OneFrameBridgeCall {
public:
    GalleryOpenRoutine();
};

class PhotoSelectedRoutine : public OneFrameBridgeCall {
public:
    PhotoSelectedRoutine();
};
