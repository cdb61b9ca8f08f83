#pragma once

#include "Platform/Tween/TweenManager.h"

namespace scene_tween {

// The scene's own tween engine, apart from the UI toolkit's: tweens of scene objects that the scripts
// run, which the scene camera asks about ("is this target tweening") without counting its own moves.
// Stepped once per frame in the animation phase, after the UI toolkit's tweens.
tween::TweenManager& SceneTweens();

} // namespace scene_tween
