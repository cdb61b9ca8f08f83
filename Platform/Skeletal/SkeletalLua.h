#pragma once

namespace lua {
class Environment;
}

namespace skeletal {

// SkeletonData, TrackEntry, AnimationState and SkeletonAnimation. Needs the scene face first.
void BindSkeletal(lua::Environment& environment);

} // namespace skeletal
