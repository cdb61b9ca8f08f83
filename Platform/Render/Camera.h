#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Plane.h"
#include "Platform/Engine/Ray.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/CameraProjection.h"
#include "Platform/Render/RenderTexture.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace render {

// A camera of the scene, the UI, a render image or culling. Every projection is computed from
// the current transform and settings at call time; nothing is cached across calls.
class Camera : public engine::Component {
public:
    Camera();
    ~Camera() override;

    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    // Half the view's height in world units.
    float GetOrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    // Vertical, in degrees.
    float GetFieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    float GetNearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float GetFarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }
    std::uint32_t GetCullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t value) { cullingMask = value; }
    // Cameras render by ascending depth.
    float GetDepth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    const glm::vec4& GetBackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const glm::vec4& value) { backgroundColor = value; }

    // None draws to the screen; a destroyed texture reads as none. A texture in shared ownership
    // is kept alive by the camera; others (pooled temporaries) are only referred to.
    RenderTexture* GetTargetTexture() const { return target.Get(); }
    const std::shared_ptr<RenderTexture>& TargetTextureShare() const { return targetShare; }
    void SetTargetTexture(RenderTexture* texture);
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);
    void SetTargetTexture(std::nullptr_t) { SetTargetTexture(static_cast<RenderTexture*>(nullptr)); }

    // The target's size when there is one, else the screen's.
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    float GetAspect() const { return GetProjection().Aspect(); }

    CameraProjection GetProjection() const;
    engine::Ray ScreenPointToRay(const glm::vec3& screen) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::mat4 GetWorldToCameraMatrix() const;
    glm::mat4 GetProjectionMatrix() const;
    std::array<engine::Plane, 6> CalculateFrustumPlanes() const;

    // Renders this camera alone, at once, also when it is disabled. Refused (false, logged) while
    // another render is running.
    bool Render();

    // The first active, enabled camera tagged as the main camera, looked up at each call.
    static Camera* GetMain();
    // The tag that marks the main camera (a setting; "MainCamera" unless content changes it).
    static const std::string& GetMainCameraTag();
    static void SetMainCameraTag(std::string tag);
    // Every camera that exists, in creation order; main thread only.
    static std::span<Camera* const> All();
    // The active, enabled cameras, in creation order.
    static std::vector<Camera*> GetAllCameras();

private:
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0.0f;
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<RenderTexture> target;
    std::shared_ptr<RenderTexture> targetShare;
};

} // namespace render
