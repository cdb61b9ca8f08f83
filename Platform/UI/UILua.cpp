/*
 * Exposes the tree of UI objects to Lua, with class bases that follow the C++ inheritance. BindUI
 * registers the event type first, then GObject and the classes built on it, and then calls the
 * stage, gesture and control bindings. New bindings for a derived class belong after the
 * registration of its base.
 */
#include "Platform/UI/UILua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/GRoot.h"
#include "Platform/UI/UILuaSupport.h"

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
    BindUIEvents(environment);
    // WithListeners takes the class by non-const reference, so it needs a named variable; it
    // returns that reference and the property chain goes on from there.
    lua::Class<GObject, engine::Object> object(L, kGObject);
    WithListeners(object)
        .Property(
            "position", &GObject::GetPosition,
            [](GObject& object, const glm::vec2& position) { object.SetPosition(position.x, position.y); })
        .Property("size", &GObject::GetSize,
                  [](GObject& object, const glm::vec2& size) { object.SetSize(size.x, size.y); })
        .Property("visible", &GObject::IsVisible, &GObject::SetVisible)
        .Property("touchable", &GObject::IsTouchable, &GObject::SetTouchable)
        .Property("alpha", &GObject::GetAlpha, &GObject::SetAlpha)
        .Property("data", &GObject::GetData, &GObject::SetData)
        .Property("onStage", &GObject::IsOnStage)
        .Property("parent", &GObject::GetParent);
    // GetChild, GetController and the like only look things up; no method registered here adds or
    // removes children.
    lua::Class<GComponent, GObject>(L, kGComponent)
        .Property("numChildren", &GComponent::NumChildren)
        .Property("opaque", &GComponent::IsOpaque, &GComponent::SetOpaque)
        .Method("GetChild", &GComponent::GetChild)
        .Method("GetChildAt", &GComponent::GetChildAt)
        .Method("GetController", &GComponent::GetController)
        .Method("GetTransition", &GComponent::GetTransition);
    lua::Class<GGraph, GObject>(L, kGGraph);
    // The getter calls Instance at each read, so no root pointer is stored at binding time.
    lua::Class<GRoot, GComponent>(L, kGRoot).StaticProperty("Instance", [] { return &GRoot::Instance(); });
    BindUIStage(environment);
    BindUIGestures(environment);
    BindUIControls(environment);
}

} // namespace ui
