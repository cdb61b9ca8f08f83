/*
 * Exposes lights to Lua: the two enums come first, then the class whose properties use them, and
 * last the light is allowed as a component type.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/RenderLua.h"

namespace render {

void BindLights(lua::Environment& environment) {
    lua_State* L = environment.State();
    lua::Enum<LightType>(L, "LightType")
        .Value("Spot", LightType::Spot)
        .Value("Directional", LightType::Directional)
        .Value("Point", LightType::Point)
        .Value("Area", LightType::Area);
    lua::Enum<LightShadows>(L, "LightShadows")
        .Value("None", LightShadows::None)
        .Value("Hard", LightShadows::Hard)
        .Value("Soft", LightShadows::Soft);
    // The properties bind the native getters and setters directly, so a script's write changes the
    // same fields that Serialize saves.
    lua::Class<Light, engine::Component>(L, "Light")
        .Property("type", &Light::GetType, &Light::SetType)
        .Property("shadows", &Light::GetShadows, &Light::SetShadows)
        .Property("cullingMask", &Light::GetCullingMask, &Light::SetCullingMask);
    lua::ComponentTypes::Allow<Light>();
}

} // namespace render
