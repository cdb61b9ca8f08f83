#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"

#include <vector>

// Hides parts of an effect by quality level: the entry of the current level hides its nodes,
// every other entry shows its own.
class ParticleQuality : public engine::Component {
public:
    struct QualityInfo {
        std::vector<engine::Ref<engine::SceneObject>> HideNodes;
    };

    std::vector<QualityInfo> QualityLevels;

    // Level 0 for every effect while set; re-applies every effect, inactive ones too, on a change.
    static void SetLowestQuality(bool isLowest);
    static bool IsLowestQuality();

    void ApplyQuality();

protected:
    void Start() override { ApplyQuality(); }
};
