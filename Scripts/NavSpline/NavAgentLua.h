#pragma once

#include "Platform/Lua/Function.h"

#include <functional>
#include <optional>

namespace lua {
class Environment;
}

// Lua registrations of the walking agents, the queues and the fixed paths.
void BindNavSplineAgent(lua::Environment& environment);
void BindNavSplineQueue(lua::Environment& environment);
void BindNavSplinePath(lua::Environment& environment);

// A script function held as a callback without arguments, kept by type so a getter hands the
// script its own function back.
struct LuaNavCall {
    lua::Function function;
    void operator()() const { function.Call(); }
};

inline std::optional<lua::Function> ScriptCallOf(const std::function<void()>& callback) {
    if (const auto* held = callback.target<LuaNavCall>())
        return held->function;
    return std::nullopt;
}

inline std::function<void()> NativeCallOf(const std::optional<lua::Function>& function) {
    return function ? std::function<void()>(LuaNavCall{*function}) : std::function<void()>();
}
