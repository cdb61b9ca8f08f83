/*
 * Keeps one current instance in a file-wide reference, which OnEnable sets and OnDisable clears,
 * so that the static RefreshLight can work without being given an object.
 */
#include "Scripts/Common/Components/Scene/SwitchLight.h"

namespace {
// With several instances enabled, the one enabled last is current.
engine::Ref<SwitchLight> current;
}

void SwitchLight::RefreshLight(bool isNighttime) {
    SwitchLight* light = current.Get();
    if (!light)
        return;
    if (light->DayLight)
        light->DayLight->SetActive(!isNighttime);
    if (light->NightLight)
        light->NightLight->SetActive(isNighttime);
}

SwitchLight* SwitchLight::Current() {
    return current.Get();
}

void SwitchLight::OnEnable() {
    current = engine::Ref<SwitchLight>(this);
}

void SwitchLight::OnDisable() {
    // Another instance may have become current since; leave it be.
    if (current.Get() == this)
        current = engine::Ref<SwitchLight>();
}
