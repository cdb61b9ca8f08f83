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
        .Field("delayTime", &DelayedChildReveal::delayTime);
    ComponentType<LockRotation>(texts::kLockRotation).Field("Euler", &LockRotation::Euler);
    ComponentType<LoopScenes>(texts::kLoopScenes)
        .Field("SceneLength", &LoopScenes::SceneLength)
        .Field("VisualRange", &LoopScenes::VisualRange)
        .Field("Target", &LoopScenes::Target);
    ComponentType<SwitchLight>(texts::kSwitchLight)
        .Field("DayLight", &SwitchLight::DayLight)
        .Field("NightLight", &SwitchLight::NightLight);
}
