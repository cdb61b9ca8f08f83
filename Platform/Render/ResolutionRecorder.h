#pragma once

#include "Platform/Engine/World.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace render {

// One screen resolution request, with when in the frame loop it was made.
struct ResolutionRequest {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    std::uint64_t frame = 0; // engine::Time frame count at the call
    bool inFrame = false;    // made inside World::RunFrame
    // The last frame phase the frame had passed (its hooks had run) before the call; none before the
    // first phase or outside a frame. Engine::FramePhase::Render means during end-of-frame routines.
    std::optional<engine::FramePhase> afterPhase;
};

// Records what the headless screen was asked to do. Tracks the frame phase through the world's
// phase hooks, registered on first use: call Instance() before the frames it should place.
class ResolutionRecorder {
public:
    static ResolutionRecorder& Instance();

    void Record(int width, int height, bool fullScreen);
    const std::vector<ResolutionRequest>& Requests() const { return requests; }
    void Clear() { requests.clear(); }

private:
    ResolutionRecorder();

    std::vector<ResolutionRequest> requests;
    std::optional<engine::FramePhase> lastPhase;
    std::uint64_t lastPhaseFrame = 0;
};

} // namespace render
