#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Render/RenderRecorder.h"

#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace render {

class Material;
class RTHandle;
class Texture;

// A list of GPU commands that a render context executes in order. Handles and textures it names
// must outlive its execution; a material destroyed before then turns its blit into a plain copy.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    void SetGlobalFloat(int id, float value);
    void SetGlobalVector(int id, glm::vec4 value);
    void SetGlobalTexture(int id, const RTHandle& handle);
    // Makes the handle the target and clears what the flags say.
    void SetRenderTarget(RTHandle& handle, ClearFlag clearFlags = ClearFlag::None,
                         glm::vec4 clearColor = glm::vec4(0.0f));
    void Blit(const RTHandle& source, const RTHandle& destination, Material* material = nullptr,
              int pass = 0);

    size_t GetCommandCount() const { return commands.size(); }
    void Clear() { commands.clear(); }

    // Runs the commands in order; they stay in the buffer.
    void Execute() const;

private:
    std::string name;
    std::vector<std::function<void(const std::string& bufferName)>> commands;
};

// Reused command buffers. Every buffer taken must be released; Outstanding tells how many are not.
class CommandBufferPool {
public:
    static CommandBuffer& Get(std::string name = {});
    // Clears the buffer and keeps it for reuse; a buffer not taken from the pool is ignored.
    static void Release(CommandBuffer& buffer);
    static size_t Outstanding();
};

} // namespace render
