#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Function.h"
#include "Platform/UI/EventDispatcher.h"
#include "Platform/UI/GObject.h"

#include <glm/vec2.hpp>

#include <string>

namespace lua {
class Environment;
}

namespace ui {

// What a script listener receives: a copy of the event, safe to keep (its object is a weak handle).
struct ScriptEvent {
    std::string type;
    engine::Ref<GObject> initiator;
    glm::vec2 position{0.0f};
    int touchId = 0;
    float mouseWheelDelta = 0.0f;

    static ScriptEvent From(const EventContext& context);
};

// A listener that calls a script function with the event; a failure reaches the dispatcher's log.
EventDispatcher::ListenerId AddScriptListener(EventDispatcher& dispatcher, const std::string& type,
                                              const lua::Function& function);

// AddEventListener(type, function) -> id and RemoveEventListener(type, id) on a dispatcher class.
template <class T, class Base> lua::Class<T, Base>& WithListeners(lua::Class<T, Base>& type) {
    return type
        .Method("AddEventListener",
                [](T& self, const std::string& name, const lua::Function& function) {
                    return AddScriptListener(self, name, function);
                })
        .Method("RemoveEventListener", [](T& self, const std::string& name, EventDispatcher::ListenerId id) {
            return self.RemoveEventListener(name, id);
        });
}

// Native.<Class>(args...) for objects that their owners keep (gestures, windows): the factory's
// result is handed to the script as a weak handle.
template <class T, class F> void Factory(lua_State* L, F factory) {
    constexpr int kFirstArgument = 2;
    auto overload =
        lua::detail::MakeFunction(std::move(factory), kFirstArgument, lua::MemberDoc::Kind::Constructor, "");
    lua::detail::AddOverload(L, lua::detail::InfoOf<T>(L), lua::detail::Table::Constructors, "",
                             std::move(overload));
}

void BindUIEvents(lua::Environment& environment);
void BindUIStage(lua::Environment& environment);
void BindUIGestures(lua::Environment& environment);
void BindUIControls(lua::Environment& environment);

} // namespace ui
