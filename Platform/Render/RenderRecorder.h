#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Render/DrawingSettings.h"
#include "Platform/Render/MaterialPropertyBlock.h"
#include "Platform/Render/PropertyTable.h"

#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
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

enum class ClearFlag : std::uint8_t { None = 0, Color = 1, Depth = 2, Stencil = 4, All = 7 };

enum class CommandKind { SetTarget, DrawRenderers, Blit };

// One GPU command, inside a camera's render or outside of it.
struct CommandRecord {
    CommandKind kind = CommandKind::Blit;
    // Empty outside a camera's render or a pass.
    std::string cameraName;
    std::string passName;
    // Empty for commands given at once rather than through a command buffer.
    std::string bufferName;
    // Target and blit names: the texture's name, the screen's fixed name, or empty for none.
    std::string source;
    std::string destination;

    // SetTarget.
    ClearFlag clearFlags = ClearFlag::None;
    glm::vec4 clearColor{0.0f};

    // Blit: the material (none for a plain copy), its pass, a copy of its properties as they were
    // when the blit ran, and the global vectors in force.
    engine::Ref<const Material> material;
    int materialPass = -1;
    std::shared_ptr<const Material> materialState;
    PropertyTable<glm::vec4> globalVectors;

    // DrawRenderers: the request and the renderers it took, in draw order.
    DrawingSettings drawing;
    FilteringSettings filtering;
    std::vector<engine::Ref<const Renderer>> drawn;
};

// Keeps the last renders and commands while recording is on; off by default, so nothing is copied
// then.
class RenderRecorder {
public:
    // Keeps at most capacity records and as many commands (capped at MaxCapacity); 0 stops
    // recording. Drops what was kept.
    static void Start(size_t capacity);
    static void Stop();
    static bool IsRecording();
    // Oldest first.
    static const std::deque<RenderRecord>& Records();
    static const std::deque<CommandRecord>& Commands();
    static void Clear();

    static void Add(RenderRecord record);
    // Fills in the camera and pass being rendered.
    static void AddCommand(CommandRecord record);
    // The camera and pass that commands are given in; empty names outside a render.
    static void SetScope(std::string cameraName, std::string passName);

    static constexpr size_t MaxCapacity = 4096;
};

} // namespace render
