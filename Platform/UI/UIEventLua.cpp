/*
 * Carries UI events to script functions as copies. AddScriptListener wraps a function in a native
 * listener that builds a ScriptEvent from the dispatcher's context at each call, and BindUIEvents
 * gives scripts getters for its fields.
 */
#include "Platform/Lua/Environment.h"
#include "Platform/UI/UILuaSupport.h"
#include "Platform/UI/UITexts.h"

namespace ui {

ScriptEvent ScriptEvent::From(const EventContext& context) {
    ScriptEvent event;
    event.type = context.type;
    event.initiator = context.initiator;
    // An event without input keeps the defaults: position (0, 0), touch id 0 and wheel delta 0.
    if (context.inputEvent) {
        event.position = context.inputEvent->position;
        event.touchId = context.inputEvent->touchId;
        event.mouseWheelDelta = context.inputEvent->mouseWheelDelta;
    }
    return event;
}

EventDispatcher::ListenerId AddScriptListener(EventDispatcher& dispatcher, const std::string& type,
                                              const lua::Function& function) {
    // The returned id is what RemoveEventListener needs later, together with the same type.
    return dispatcher.AddEventListener(
        type, [function](EventContext& context) { function.Call(ScriptEvent::From(context)); });
}

void BindUIEvents(lua::Environment& environment) {
    // The initiator getter asks the weak reference at each read, so a kept event stops giving the
    // object once it is gone.
    lua::Class<ScriptEvent>(environment.State(), std::string(texts::LuaEventContext), lua::Semantics::Value)
        .Property("type", [](const ScriptEvent& event) { return event.type; })
        .Property("initiator", [](const ScriptEvent& event) { return event.initiator.Get(); })
        .Property("position", [](const ScriptEvent& event) { return event.position; })
        .Property("touchId", [](const ScriptEvent& event) { return event.touchId; })
        .Property("mouseWheelDelta", [](const ScriptEvent& event) { return event.mouseWheelDelta; });
}

} // namespace ui
