/*
 * Exposes the stage to Lua as a class made of static properties and functions. Each accessor looks
 * the stage up when it runs, so it acts on the stage that is current then and not on the one
 * present at binding time. Properties given two lambdas have a getter and a setter; the others
 * have a getter alone.
 */
#include "Platform/Lua/Environment.h"
#include "Platform/UI/Stage.h"
#include "Platform/UI/UILuaSupport.h"
#include "Platform/UI/UITexts.h"

namespace ui {
namespace {
// The stage itself is never handed out: scripts reach it through static members, so a handle never
// outlives a stage that tests replace.
struct StageFace {};

// Creates the stage when there is none, so even a script that just reads a property can bring it
// into being.
Stage& S() {
    return Stage::Instance();
}
} // namespace

void BindUIStage(lua::Environment& environment) {
    lua::Class<StageFace>(environment.State(), std::string(texts::LuaStage))
        .StaticProperty("touchCount", [] { return S().GetTouchCount(); })
        .StaticProperty("isTouchOnUI", [] { return S().IsTouchOnUI(); })
        .StaticProperty("touchTarget", [] { return S().GetTouchTarget(); })
        .StaticProperty("touchPosition", [] { return S().GetTouchPosition(); })
        .StaticProperty(
            "touchScreen", [] { return S().IsTouchScreen(); }, [](bool value) { S().SetTouchScreen(value); })
        .StaticProperty(
            "dragSensitivity", [] { return S().GetDragSensitivity(); },
            [](float value) { S().SetDragSensitivity(value); })
        .StaticProperty(
            "clickCancelDistance", [] { return S().GetClickCancelDistance(); },
            [](float value) { S().SetClickCancelDistance(value); })
        .StaticProperty(
            "devicePixelRatio", [] { return S().GetDevicePixelRatio(); },
            [](float value) { S().SetDevicePixelRatio(value); })
        .Static("IsClickOnUINow", [] { return S().IsClickOnUINow(); })
        .Static("GetTouchPosition", [](int touchId) { return S().GetTouchPosition(touchId); })
        .Static("AddEventListener",
                [](const std::string& type, const lua::Function& function) {
                    return AddScriptListener(S(), type, function);
                })
        .Static("RemoveEventListener", [](const std::string& type, EventDispatcher::ListenerId id) {
            // Takes the event type along with the id, since the dispatcher's removal call asks for
            // both.
            return S().RemoveEventListener(type, id);
        });
}

} // namespace ui
