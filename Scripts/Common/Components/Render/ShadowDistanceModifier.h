#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/Camera.h"

// Renders its own camera with a shadow distance of its own; other cameras keep the pipeline's.
class ShadowDistanceModifier : public engine::Component {
public:
    float ShadowDistance = 50.0f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<render::Camera> camera;
    float savedDistance = 0.0f;
    int beginListener = 0;
    int endListener = 0;
};
