#pragma once

namespace animation {

// Makes the animator nameable in templates and scenes, with its controller asset and speed.
void RegisterAnimationComponents();

} // namespace animation
