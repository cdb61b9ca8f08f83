#pragma once

#include "Platform/Lua/Names.h"
#include "Platform/Lua/Reference.h"
#include "Platform/Lua/Stack.h"

#include <optional>
#include <type_traits>

namespace lua {

// A Lua function held by native code. Calls are protected: a Lua error comes back as an Error
// (TryCall) or is thrown as one (Call); a dead reference fails the same way. The callee may drop
// the reference being called: the call holds the environment and never touches it afterwards.
class Function : public Reference {
public:
    Function() = default;
    static Function FromStack(lua_State* L, int idx) {
        Function function;
        static_cast<Reference&>(function) = Reference::FromStack(L, idx);
        return function;
    }

    template <class... A> std::optional<Error> TryCall(const A&... args) const {
        return Invoke(
            0, [](lua_State*) -> std::optional<Error> { return std::nullopt; }, args...);
    }

    template <class R = void, class... A> R Call(const A&... args) const {
        if constexpr (std::is_void_v<R>) {
            if (auto error = TryCall(args...)) {
                throw *error;
            }
        } else {
            std::optional<R> result;
            const auto take = [&result](lua_State* L) -> std::optional<Error> {
                try {
                    result.emplace(Value<R>::Get(L, -1));
                } catch (const ArgumentError&) {
                }
                lua_pop(L, 1);
                if (!result) {
                    return Error(Format(names::kResultMismatch, Value<R>::Doc().c_str()));
                }
                return std::nullopt;
            };
            if (auto error = Invoke(1, take, args...)) {
                throw *error;
            }
            return std::move(*result);
        }
    }

    // Same Lua function (by identity).
    bool operator==(const Function& other) const { return Identity() == other.Identity(); }

private:
    // The message handler, the function and the result.
    static constexpr int kCallSlots = 3;

    // The call itself; take reads the results while the call still holds the environment.
    template <class Take, class... A>
    std::optional<Error> Invoke(int nresults, const Take& take, const A&... args) const {
        if (!Alive()) {
            return Error(Empty() ? names::kDeadReference : names::kDisposedEnvironment);
        }
        detail::Core& core = *node->core;
        lua_State* L = core.State();
        detail::CallScope scope(node->core);
        if (!lua_checkstack(L, static_cast<int>(sizeof...(A)) + kCallSlots)) {
            return Error(names::kStackExhausted);
        }
        core.PushMessageHandler();
        PushRaw(L);
        (PushArgument(L, args), ...);
        if (auto error = core.ProtectedCall(sizeof...(A), nresults)) {
            return error;
        }
        return take(L);
    }

    template <class A> static void PushArgument(lua_State* L, const A& value) {
        using Pushed =
            std::conditional_t<std::is_array_v<A>, const std::remove_extent_t<A>*, std::decay_t<A>>;
        Value<Pushed>::Push(L, value);
    }
};

template <> struct Value<Function> {
    static int Score(lua_State* L, int idx) { return lua_isfunction(L, idx) ? 2 : -1; }
    static Function Get(lua_State* L, int idx) {
        if (!lua_isfunction(L, idx)) {
            detail::ThrowArgument(L, idx, "function");
        }
        return Function::FromStack(L, idx);
    }
    static void Push(lua_State* L, const Function& value) {
        if (!value.PushTo(L)) {
            lua_pushnil(L);
        }
    }
    static std::string Doc() { return "function"; }
};

} // namespace lua
