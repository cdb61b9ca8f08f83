#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class GPUSkinningPlayerComponent;

// Loops through a fixed list of clips, each for its duration; restarts at the first when enabled.
class GPUSkinningSequenceAnimation : public engine::Component {
public:
    struct AnimationInfo {
        std::string AnimName;
        float Duration = 0.0f;
        float TransitionDuration = 0.0f;
    };

    std::vector<AnimationInfo> Animations;

    std::int32_t GetCurrentIndex() const { return currentIndex; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    GPUSkinningPlayerComponent* PlayerComponent();
    void PlayStep(std::int32_t index);

    engine::Ref<GPUSkinningPlayerComponent> playerComponent;
    std::int32_t currentIndex = 0;
    float elapsed = 0.0f;
};
