#pragma once

#include <functional>
#include <memory>

namespace render {

class Camera;
class RenderTexture;
class ScriptableRenderer;

// The render pipeline's global state and its render of cameras. A camera's render fires the
// begin-of-camera events, lets the renderer's features enqueue passes, builds the draw list,
// runs the passes, records the render when recording is on, and fires the end events.
class RenderPipeline {
public:
    using CameraEvent = std::function<void(Camera& camera)>;

    static constexpr float DefaultShadowDistance = 50.0f;

    // The shadow distance in force; a negative value is taken as 0.
    static float GetShadowDistance();
    static void SetShadowDistance(float value);

    // Used by cameras without a renderer of their own; none at first.
    static const std::shared_ptr<ScriptableRenderer>& GetDefaultRenderer();
    static void SetDefaultRenderer(std::shared_ptr<ScriptableRenderer> renderer);

    // Listeners added while a render runs take part from the next render on.
    static int AddBeginCameraRendering(CameraEvent listener);
    static int AddEndCameraRendering(CameraEvent listener);
    static void RemoveCameraRendering(int id);

    // One camera into a target (none for the screen). Refused (false, logged) while a render runs,
    // its begin and end events included.
    static bool RenderCamera(Camera& camera, RenderTexture* target);
    // The frame's render phase: every active, enabled base camera by depth, then creation order,
    // each followed by the live, active, enabled overlay cameras of its stack, into its target.
    static void RenderCameras();
    static bool IsRendering();

    // Joins the frame's render phase once; cameras call it when they are made.
    static void InstallRenderPhase();
    // For tests: default shadow distance, no default renderer, no listeners.
    static void Reset();
};

} // namespace render
