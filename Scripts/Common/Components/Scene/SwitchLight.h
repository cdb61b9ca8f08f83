#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"

// The day and night lights of a scene; the enabled one is the current instance the scripts switch.
class SwitchLight : public engine::Component {
public:
    engine::Ref<engine::SceneObject> DayLight;
    engine::Ref<engine::SceneObject> NightLight;

    static void RefreshLight(bool isNighttime);
    static SwitchLight* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
