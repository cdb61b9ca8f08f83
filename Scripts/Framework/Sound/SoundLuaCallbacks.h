#pragma once

#include "Platform/Engine/Transform.h"
#include "Platform/Lua/Function.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

// Script functions held as the sound classes' native callbacks. Kept as named types so a getter can
// hand the script its own function back. The manager outlives a restart: a function of a closed
// environment is passed over, and the hook then plays nothing.
struct LuaSoundHook {
    lua::Function function;
    int32_t operator()(int32_t soundId, glm::vec3 position, engine::Transform* followTrans) const {
        if (!function.Alive())
            return 0;
        return function.Call<int32_t>(soundId, position, followTrans);
    }
};

struct LuaSoundComplete {
    lua::Function function;
    void operator()() const {
        if (function.Alive())
            function.Call();
    }
};

// The script function behind a native callback, or none when it was not set from a script.
template <class Holder, class Callback>
std::optional<lua::Function> ScriptFunctionOf(const Callback& callback) {
    if (const auto* held = callback.template target<Holder>()) {
        return held->function;
    }
    return std::nullopt;
}
