#pragma once

#include "Platform/Engine/Time.h"

#include <cstdint>

// Lets the first caller of an engine frame do shared work; the others of that frame skip it.
class GPUSkinningExecuteOncePerFrame {
public:
    bool CanBeExecute() const {
        return static_cast<std::int64_t>(engine::Time::GetFrameCount()) != lastFrameCount;
    }
    void MarkAsExecuted() { lastFrameCount = static_cast<std::int64_t>(engine::Time::GetFrameCount()); }

private:
    std::int64_t lastFrameCount = -1;
};
