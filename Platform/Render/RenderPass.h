#pragma once

#include <span>
#include <string>

namespace render {

class Camera;
class RenderTexture;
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
};

// One step of a camera's render, enqueued by a renderer feature for that camera.
class RenderPass {
public:
    RenderPass(std::string name, RenderPassEvent event) : name(std::move(name)), renderPassEvent(event) {}
    virtual ~RenderPass() = default;

    const std::string& GetName() const { return name; }
    RenderPassEvent GetRenderPassEvent() const { return renderPassEvent; }
    void SetRenderPassEvent(RenderPassEvent value) { renderPassEvent = value; }

    virtual void OnCameraSetup(const RenderingData& data) { (void)data; }
    virtual void Execute(const RenderingData& data) = 0;
    virtual void OnCameraCleanup(const RenderingData& data) { (void)data; }

private:
    std::string name;
    RenderPassEvent renderPassEvent;
};

} // namespace render
