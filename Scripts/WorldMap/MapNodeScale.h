#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Material.h"

#include <glm/vec2.hpp>

#include <memory>

// Keeps a map marker readable at every zoom: maps the main camera's orthographic size onto a
// scale between two bounds and applies it as a line width, a march line's thickness, a UI
// image's size or a uniform scale (the first mode set wins). Re-applies only when the zoom changed.
class MapNodeScale : public engine::Component {
public:
    float m_fMinScale = 1.0f;
    float m_fMaxScale = 10.0f;
    float m_fMinSize = 1.0f;
    float m_fMaxSize = 10.0f;
    bool isMapLine = false;
    bool isMarchLine = false;
    bool isSlicedImage = false;

    // The scale for an orthographic size.
    float ScaleFor(float size) const;
    void UpdateScale();
    void ApplyScale(float v);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<render::Camera> scaleCamera;
    std::shared_ptr<render::Material> marchLineMaterial;
    engine::Ref<render::LineRenderer> lineDrawer;
    engine::Ref<engine::RectTransform> uiRect;
    glm::vec2 baseSizeDelta{0.0f};
    float appliedCameraSize = 1.0f;
};
