/*
 * Registers the skeletal classes with a Lua state, each under a name from SkeletalTexts.h and on
 * top of an engine base class. A script goes from the component to its shared animation state, and
 * from there to the track entries that the state's calls hand back. Skeleton data offers one
 * lookup, while entries are read-only apart from their loop flag.
 */
#include "Platform/Skeletal/SkeletalLua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Shared.h"
#include "Platform/Skeletal/SkeletalTexts.h"
#include "Platform/Skeletal/SkeletonAnimation.h"

#include <string>

namespace skeletal {

void BindSkeletal(lua::Environment& environment) {
    lua_State* L = environment.State();
    lua::Class<SkeletonData, engine::Object>(L, texts::kSkeletonDataClass)
        .Method("GetAnimationDuration", [](const SkeletonData& data, const std::string& name) {
            const Animation* found = data.FindAnimation(name);
            // An unknown name gives 0, the same answer as for an animation whose duration is 0.
            return found ? found->duration : 0.0f;
        });
    using E = TrackEntry;
    lua::Class<E, engine::Object>(L, texts::kTrackEntryClass)
        .Property("TrackIndex", &E::GetTrackIndex)
        .Property("AnimationName", &E::GetAnimationName)
        .Property("Duration", &E::GetDuration)
        .Property("TrackTime", &E::GetTrackTime)
        .Property("Delay", &E::GetDelay)
        .Property("Loop", &E::GetLoop, &E::SetLoop);
    using S = AnimationState;
    lua::Class<S, engine::Object>(L, texts::kStateClass)
        .Property("TimeScale", &S::GetTimeScale, &S::SetTimeScale)
        .Method("SetAnimation", &S::SetAnimation)
        .Method("AddAnimation", &S::AddAnimation)
        .Method("ClearTrack", &S::ClearTrack)
        .Method("ClearTracks", &S::ClearTracks)
        .Method("GetCurrent", &S::GetCurrent)
        .Method("Update", &S::Update);
    using A = SkeletonAnimation;
    // The component's timeScale and the state's TimeScale multiply: 0.5 here and 2 there play at
    // normal speed.
    lua::Class<A, engine::Component>(L, texts::kSkeletonAnimationClass)
        .Property("skeletonData", [](const A& animation) { return animation.GetSkeletonData(); })
        .Property("AnimationState", [](const A& animation) { return animation.GetSharedAnimationState(); })
        .Property("AnimationName", &A::GetAnimationName,
                  [](A& animation, const std::string& name) { animation.SetAnimationName(name); })
        .Property("loop", &A::GetLoop, &A::SetLoop)
        .Property("timeScale", &A::GetTimeScale, &A::SetTimeScale);
}

} // namespace skeletal
