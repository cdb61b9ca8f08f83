/*
 * Records rendering work as closures and replays them in order on Execute, with a pool that reuses
 * the buffers. Plain values are fixed when a command is recorded, while handles are captured by
 * reference and read when it runs. The buffer's name is also passed in at execution, so renaming
 * affects commands already recorded.
 */
#include "Platform/Render/CommandBuffer.h"

#include "Platform/Render/Graphics.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/RTHandle.h"
#include "Platform/Render/RenderTarget.h"
#include "Platform/Render/Shader.h"

#include <algorithm>

namespace render {

void CommandBuffer::SetGlobalFloat(int id, float value) {
    commands.emplace_back([id, value](const std::string&) { Shader::SetGlobalFloat(id, value); });
}

void CommandBuffer::SetGlobalVector(int id, glm::vec4 value) {
    commands.emplace_back([id, value](const std::string&) { Shader::SetGlobalVector(id, value); });
}

void CommandBuffer::SetGlobalTexture(int id, const RTHandle& handle) {
    // GetTexture is called at execution, so the command uses whatever texture the handle holds by
    // then.
    commands.emplace_back(
        [id, &handle](const std::string&) { Shader::SetGlobalTexture(id, handle.GetTexture()); });
}

void CommandBuffer::SetRenderTarget(RTHandle& handle, ClearFlag clearFlags, glm::vec4 clearColor) {
    commands.emplace_back([&handle, clearFlags, clearColor](const std::string& bufferName) {
        SetTarget(handle, clearFlags, clearColor, bufferName);
    });
}

void CommandBuffer::Blit(const RTHandle& source, const RTHandle& destination, Material* material, int pass) {
    // Asked again when the command runs, since the raw pointer could dangle by then.
    engine::Ref<const Material> kept(material);
    commands.emplace_back([&source, &destination, kept, pass](const std::string& bufferName) {
        Graphics::Blit(source, destination, kept.Get(), pass, bufferName);
    });
}

void CommandBuffer::Execute() const {
    for (const auto& command : commands)
        command(name);
}

namespace {

// A buffer is owned by one of the two lists at a time. The unique_ptr keeps its address fixed
// while the vectors grow, so references returned by Get stay valid.
struct Pool {
    std::vector<std::unique_ptr<CommandBuffer>> free;
    std::vector<std::unique_ptr<CommandBuffer>> taken;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

} // namespace

CommandBuffer& CommandBufferPool::Get(std::string name) {
    Pool& pool = ThePool();
    std::unique_ptr<CommandBuffer> buffer;
    if (pool.free.empty()) {
        buffer = std::make_unique<CommandBuffer>();
    } else {
        buffer = std::move(pool.free.back());
        pool.free.pop_back();
    }
    buffer->SetName(std::move(name));
    pool.taken.push_back(std::move(buffer));
    // The local pointer was emptied by the move, so the reference must come from the list.
    return *pool.taken.back();
}

void CommandBufferPool::Release(CommandBuffer& buffer) {
    Pool& pool = ThePool();
    auto found = std::find_if(pool.taken.begin(), pool.taken.end(),
                              [&](const auto& entry) { return entry.get() == &buffer; });
    // Buffers are matched by address among the taken ones, so releasing one that already went back
    // to the free list does nothing.
    if (found == pool.taken.end())
        return;
    (*found)->Clear();
    // The move leaves an empty entry in taken, which the erase then removes. Growing free does not
    // invalidate the iterator into taken.
    pool.free.push_back(std::move(*found));
    pool.taken.erase(found);
}

size_t CommandBufferPool::Outstanding() {
    return ThePool().taken.size();
}

} // namespace render
