#pragma once

#include "Platform/Lua/Function.h"
#include "Platform/Physics/Collider.h"

#include <glm/vec3.hpp>

#include <optional>
#include <utility>

// Script functions held as the camera components' callbacks, kept as named types so a getter hands
// the script its own function back. The components outlive a restart: a function whose environment it
// closed is passed over instead of failing the follow, zoom or glide in every frame.
struct LuaCall {
    lua::Function function;
    void operator()() const {
        if (function.Alive())
            function.Call();
    }
};
struct LuaPointCall {
    lua::Function function;
    void operator()(glm::vec3 point) const {
        if (function.Alive())
            function.Call(point);
    }
};
struct LuaSizeCall {
    lua::Function function;
    void operator()(float size) const {
        if (function.Alive())
            function.Call(size);
    }
};
struct LuaHitCall {
    lua::Function function;
    void operator()(const physics::RaycastHit& hit) const {
        if (function.Alive())
            function.Call(hit);
    }
};
struct LuaHitPointCall {
    lua::Function function;
    void operator()(const physics::RaycastHit& hit, glm::vec3 point) const {
        if (function.Alive())
            function.Call(hit, point);
    }
};

// A getter and setter pair for a callback member that scripts set to a function or nil.
template <class C, class Holder, class Callback> auto CallbackProperty(Callback C::*member) {
    return std::pair{[member](const C& owner) -> std::optional<lua::Function> {
                         if (const auto* held = (owner.*member).template target<Holder>())
                             return held->function;
                         return std::nullopt;
                     },
                     [member](C& owner, const std::optional<lua::Function>& function) {
                         owner.*member = function ? Callback(Holder{*function}) : Callback();
                     }};
}
