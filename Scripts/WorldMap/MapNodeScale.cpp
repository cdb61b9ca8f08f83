/*
 * Scales a map marker with the main camera's zoom. Each Update runs UpdateScale, which turns the
 * orthographic size into a factor with ScaleFor and passes it to ApplyScale, where the mode flags
 * pick the target. The march line's material and the UI rectangle are fetched in Start alone, so
 * those modes have to be set before it runs.
 */
#include "Scripts/WorldMap/MapNodeScale.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/LuaHost/Extensions/TransformExtension.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

#include <cmath>

void MapNodeScale::Start() {
    if (isMapLine) {
        lineDrawer = GetComponent<render::LineRenderer>();
    } else if (isMarchLine) {
        if (auto* renderer = GetComponent<render::Renderer>())
            marchLineMaterial = renderer->GetMaterial();
    } else if (isSlicedImage) {
        uiRect = GetSceneObject().GetRectTransform();
        // Later scales multiply this first size, so they do not build up on each other.
        if (uiRect)
            baseSizeDelta = uiRect->GetSizeDelta();
    }
    UpdateScale();
}

void MapNodeScale::OnEnable() {
    appliedCameraSize = 1.0f;
    UpdateScale();
}

void MapNodeScale::Update() {
    UpdateScale();
}

float MapNodeScale::ScaleFor(float s) const {
    // Sizes 10 to 20 with scales 1 to 3 turn size 15 into 1 + 5 / 10 * 2 = 2. With equal size
    // bounds these two tests catch every number, so the division by zero is not reached.
    if (s <= m_fMinSize)
        return m_fMinScale;
    if (s >= m_fMaxSize)
        return m_fMaxScale;
    return m_fMinScale + (s - m_fMinSize) / (m_fMaxSize - m_fMinSize) * (m_fMaxScale - m_fMinScale);
}

void MapNodeScale::UpdateScale() {
    const render::Camera* camera = scaleCamera.Get();
    if (!camera) {
        // Applied from the next call on.
        scaleCamera = render::Camera::GetMain();
        return;
    }
    const float s = camera->GetOrthographicSize();
    // NaN equals nothing, itself included, so without its own test it would be applied on every
    // frame.
    if (s == appliedCameraSize || std::isnan(s))
        return;
    ApplyScale(ScaleFor(s));
    appliedCameraSize = s;
}

void MapNodeScale::ApplyScale(float v) {
    engine::Transform& transform = GetTransform();
    if (isMapLine) {
        if (!lineDrawer)
            lineDrawer = GetComponent<render::LineRenderer>();
        if (render::LineRenderer* line = lineDrawer.Get()) {
            line->SetStartWidth(v);
            line->SetEndWidth(v);
        }
    } else if (isMarchLine) {
        // Only the thickness in y changes. Tiling by length over thickness keeps the dashes in
        // proportion: length 20 and thickness 2 give 10 repeats.
        const glm::vec3 scale = transform.GetLocalScale();
        TransformExtension::SetLocalScale(transform, scale.x, v, scale.z);
        // A zero thickness has no dash proportions to keep.
        if (marchLineMaterial && v != 0.0f)
            marchLineMaterial->SetTextureScale(world_map_texts::kBorderTexture, {scale.x / v, 1.0f});
    } else if (isSlicedImage) {
        if (uiRect)
            uiRect->SetSizeDelta(baseSizeDelta * v);
    } else {
        transform.SetLocalScale(glm::vec3(v));
    }
}
