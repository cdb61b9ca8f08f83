/*
 * Registers the value types RectInt and Color32 with a Lua environment, field by field, and runs
 * the render object binders one after another.
 */
#include "Platform/Render/RenderLua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Render/Color32.h"
#include "Platform/Render/RectInt.h"

#include <cstdint>

namespace render {

void BindRectInt(lua::Environment& environment) {
    lua::Class<RectInt>(environment.State(), "RectInt", lua::Semantics::Value)
        .Constructor<>()
        .Constructor<int, int, int, int>()
        .Field("x", &RectInt::x)
        .Field("y", &RectInt::y)
        .Field("width", &RectInt::width)
        .Field("height", &RectInt::height);
}

void BindColor32(lua::Environment& environment) {
    using Channel = std::uint8_t;
    lua::Class<Color32>(environment.State(), "Color32", lua::Semantics::Value)
        .Constructor<>()
        .Constructor<Channel, Channel, Channel, Channel>()
        .Field("r", &Color32::r)
        .Field("g", &Color32::g)
        .Field("b", &Color32::b)
        .Field("a", &Color32::a);
}

void BindRenderObjects(lua::Environment& environment) {
    // The braced list needs one common type for its elements, so a binder added here must take an
    // Environment reference and return void like the rest. They run in the listed order.
    for (auto bind :
         {BindTextures, BindMaterials, BindMeshes, BindRenderers, BindLights, BindParticleSystems}) {
        bind(environment);
    }
}

} // namespace render
