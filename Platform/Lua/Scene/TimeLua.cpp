/*
 * Exposes engine::Time to scripts as a class whose three static properties are each registered
 * with a getter alone, so no setter is supplied here.
 */
#include "Platform/Engine/Time.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/Scene/SceneTexts.h"

namespace lua {

void BindTime(Environment& environment) {
    using T = engine::Time;
    Class<T>(environment.State(), scene_texts::kTime)
        .StaticProperty("deltaTime", &T::GetDeltaTime)
        .StaticProperty("time", &T::GetTime)
        .StaticProperty("frameCount", &T::GetFrameCount);
}

} // namespace lua
