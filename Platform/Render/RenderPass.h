#pragma once

#include "Platform/Render/RenderRecorder.h"
#include "Platform/Render/RenderTexture.h"

#include <glm/vec4.hpp>

#include <span>
#include <string>

namespace render {

class Camera;
class RenderContext;
class RTHandle;
struct Draw;

// Where in a camera's render a pass runs; passes run by ascending event, ties in enqueue order.
enum class RenderPassEvent {
    BeforeRendering = 0,
    BeforeRenderingShadows = 50,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingTransparents = 450,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

// What a pass sees of the camera being rendered.
struct RenderingData {
    Camera& camera;
    // None for the screen.
    RenderTexture* target;
    // The camera's draw list in draw order.
    std::span<const Draw> draws;
    float shadowDistance;
    bool postProcessing;
    // Passes draw and execute command buffers through it.
    const RenderContext& context;
    // The camera's colour target: its target texture, or the screen.
    RTHandle& cameraColorTarget;
    // The target's descriptor (the screen's size in the default format when it renders to the screen).
    RenderTextureDescriptor cameraTargetDescriptor;
};

// One step of a camera's render, enqueued by a renderer feature for that camera.
class RenderPass {
public:
    RenderPass(std::string name, RenderPassEvent event) : name(std::move(name)), renderPassEvent(event) {}
    virtual ~RenderPass() = default;

    const std::string& GetName() const { return name; }
    RenderPassEvent GetRenderPassEvent() const { return renderPassEvent; }
    void SetRenderPassEvent(RenderPassEvent value) { renderPassEvent = value; }

    // Called before set-up, so a pass that configures nothing renders into the camera's target.
    void ResetTarget();
    // For set-up: the pass renders into the handle, cleared as the flags say before it executes.
    void ConfigureTarget(RTHandle& handle) { target = &handle; }
    void ConfigureClear(ClearFlag flags, glm::vec4 color) {
        clearFlags = flags;
        clearColor = color;
    }
    // None for the camera's target.
    RTHandle* GetConfiguredTarget() const { return target; }
    ClearFlag GetClearFlags() const { return clearFlags; }
    glm::vec4 GetClearColor() const { return clearColor; }

    virtual void OnCameraSetup(const RenderingData& data) { (void)data; }
    virtual void Execute(const RenderingData& data) = 0;
    virtual void OnCameraCleanup(const RenderingData& data) { (void)data; }

private:
    std::string name;
    RenderPassEvent renderPassEvent;
    RTHandle* target = nullptr;
    ClearFlag clearFlags = ClearFlag::None;
    glm::vec4 clearColor{0.0f};
};

inline void RenderPass::ResetTarget() {
    target = nullptr;
    clearFlags = ClearFlag::None;
    clearColor = glm::vec4(0.0f);
}

} // namespace render
