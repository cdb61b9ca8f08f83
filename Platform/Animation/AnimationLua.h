#pragma once

namespace lua {
class Environment;
}

namespace animation {

// Animator, AnimatorStateInfo, RuntimeAnimatorController, AnimationCurve and Keyframe. Needs the
// scene face (BindScene) first.
void BindAnimation(lua::Environment& environment);

} // namespace animation
