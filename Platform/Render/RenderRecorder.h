#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Render/MaterialPropertyBlock.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace render {

class Camera;
class Material;
class Mesh;
class Renderer;
class RenderTexture;

struct DrawRecord {
    engine::Ref<const Renderer> renderer;
    engine::Ref<const Mesh> mesh;
    engine::Ref<const Material> material;
    int sortingOrder = 0;
    int queue = 0;
    MaterialPropertyBlock propertyBlock;
};

// One camera's render as a GPU would have been asked for it.
struct RenderRecord {
    engine::Ref<Camera> camera;
    std::string cameraName;
    // None for the screen.
    engine::Ref<RenderTexture> target;
    float shadowDistance = 0.0f;
    std::vector<DrawRecord> draws;
    // The passes that ran, in order.
    std::vector<std::string> passes;
};

// Keeps the last renders while recording is on; off by default, so nothing is copied then.
class RenderRecorder {
public:
    // Keeps at most capacity records (capped at MaxCapacity); 0 stops recording. Drops what was kept.
    static void Start(size_t capacity);
    static void Stop();
    static bool IsRecording();
    // Oldest first.
    static const std::deque<RenderRecord>& Records();
    static void Clear();

    static void Add(RenderRecord record);

    static constexpr size_t MaxCapacity = 4096;
};

} // namespace render
