#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/Light.h"

// Gives the tagged scene light its shadows while enabled and takes them away when disabled.
class SwitchShadow : public engine::Component {
public:
    render::LightShadows ShadowType = render::LightShadows::Soft;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<render::Light> light;
};
