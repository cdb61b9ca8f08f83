/*
 * Ties each small scene component's template name to the public members that a template can set,
 * with the names taken from SceneComponentTexts.h.
 */
#include "Scripts/Common/Components/Scene/SceneComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/Common/Components/Scene/DelayedChildReveal.h"
#include "Scripts/Common/Components/Scene/LockRotation.h"
#include "Scripts/Common/Components/Scene/LoopScenes.h"
#include "Scripts/Common/Components/Scene/SceneComponentTexts.h"
#include "Scripts/Common/Components/Scene/SwitchLight.h"

void RegisterSceneComponentTypes() {
    namespace texts = scene_component_texts;
    using engine::ComponentType;
    ComponentType<DelayedChildReveal>(texts::kDelayedChildReveal)
        .Field(texts::kFieldDelayTime, &DelayedChildReveal::delayTime);
    ComponentType<LockRotation>(texts::kLockRotation).Field(texts::kFieldEuler, &LockRotation::Euler);
    // Target is a reference to another object's transform; without it LoopScenes parks its
    // children and places none.
    ComponentType<LoopScenes>(texts::kLoopScenes)
        .Field(texts::kFieldSceneLength, &LoopScenes::SceneLength)
        .Field(texts::kFieldVisualRange, &LoopScenes::VisualRange)
        .Field(texts::kFieldTarget, &LoopScenes::Target);
    // Either light may be left unset, since RefreshLight checks each one before switching it.
    ComponentType<SwitchLight>(texts::kSwitchLight)
        .Field(texts::kFieldDayLight, &SwitchLight::DayLight)
        .Field(texts::kFieldNightLight, &SwitchLight::NightLight);
}
