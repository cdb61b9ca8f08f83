#include "Platform/UI/UILua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/GRoot.h"

#include <glm/vec2.hpp>

namespace ui {
namespace {

constexpr const char* kGObject = "GObject";
constexpr const char* kGComponent = "GComponent";
constexpr const char* kGGraph = "GGraph";
constexpr const char* kGRoot = "GRoot";

} // namespace

void BindUI(lua::Environment& environment) {
    lua_State* L = environment.State();
    lua::Class<GObject, engine::Object>(L, kGObject)
        .Property(
            "position", &GObject::GetPosition,
            [](GObject& object, const glm::vec2& position) { object.SetPosition(position.x, position.y); })
        .Property("size", &GObject::GetSize,
                  [](GObject& object, const glm::vec2& size) { object.SetSize(size.x, size.y); })
        .Property("visible", &GObject::IsVisible, &GObject::SetVisible);
    lua::Class<GComponent, GObject>(L, kGComponent).Method("GetChild", &GComponent::GetChild);
    lua::Class<GGraph, GObject>(L, kGGraph);
    lua::Class<GRoot, GComponent>(L, kGRoot).StaticProperty("Instance", [] { return &GRoot::Instance(); });
}

} // namespace ui
