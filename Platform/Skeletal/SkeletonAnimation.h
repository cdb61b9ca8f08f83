#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Skeletal/AnimationState.h"

#include <memory>
#include <string>

namespace skeletal {

// A skeleton on a scene object playing its animations: the state advances by the frame's delta
// times the component's time scale in each Update. The animation name plays on track 0.
class SkeletonAnimation : public engine::Component {
public:
    const std::shared_ptr<SkeletonData>& GetSkeletonData() const { return skeletonData; }
    // Clears the tracks, then plays the animation name (if any) on the new data.
    void SetSkeletonData(std::shared_ptr<SkeletonData> value);

    AnimationState& GetAnimationState() const { return *state; }
    // Shared with whoever subscribes to it or holds it from Lua; it lives as long as they do.
    const std::shared_ptr<AnimationState>& GetSharedAnimationState() const { return state; }

    // The name of what plays on track 0; the name last set while nothing plays there.
    const std::string& GetAnimationName() const;
    // Plays the animation on track 0 with the loop flag, unless it plays there already; an empty
    // name clears track 0.
    void SetAnimationName(std::string value);

    bool GetLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float GetTimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }

protected:
    void Update() override;

private:
    void ApplyAnimationName();

    std::shared_ptr<SkeletonData> skeletonData;
    std::shared_ptr<AnimationState> state = std::make_shared<AnimationState>();
    std::string animationName;
    bool loop = true;
    float timeScale = 1.0f;
};

} // namespace skeletal
