#pragma once

#include "Platform/Lua/Function.h"

#include <lua5.4/lua.hpp>

#include <optional>
#include <string>

// The forwarder's per-frame call: a protected call with number arguments whose message handler
// sits below the function from the start, so nothing on the stack moves.
class FrameCall {
public:
    struct Error {
        std::string message;
        std::string traceback;
    };

    // The error (message and stack trace) when the call failed or the function is dead.
    template <class... A> static std::optional<Error> Call(const lua::Function& function, A... args) {
        auto core = function.CorePointer();
        if (!function.Alive()) {
            return Dead(function);
        }
        lua_State* L = core->State();
        lua::detail::CallScope scope(std::move(core));
        if (!lua_checkstack(L, static_cast<int>(sizeof...(A)) + kCallSlots)) {
            return Error{lua::names::kStackExhausted, {}};
        }
        lua_pushcfunction(L, AddTraceback);
        function.PushTo(L);
        (lua_pushnumber(L, static_cast<lua_Number>(args)), ...);
        if (lua_pcall(L, static_cast<int>(sizeof...(A)), 0, -static_cast<int>(sizeof...(A)) - kCallSlots) !=
            LUA_OK) {
            return Failed(L);
        }
        lua_pop(L, 1);
        return std::nullopt;
    }

private:
    // The message handler and the function.
    static constexpr int kCallSlots = 2;

    static int AddTraceback(lua_State* L);
    static std::optional<Error> Failed(lua_State* L);
    static std::optional<Error> Dead(const lua::Function& function);
};
