#include "Platform/Lua/Overload.h"

#include <exception>

namespace lua::detail {

namespace {

// The boundary: the C++ work runs inside try/catch; the Lua error is raised only after that
// scope has ended, with the message kept in the core meanwhile.
template <class Work> int Guarded(lua_State* L, const Work& work) {
    int results = -1;
    try {
        results = work();
    } catch (const std::exception& e) {
        Core::From(L).SetFailure(e.what());
    } catch (...) {
        Core::From(L).SetFailure(names::kUnknownException);
    }
    if (results < 0) {
        luaL_where(L, 1);
        lua_pushstring(L, Core::From(L).FailureText());
        lua_concat(L, 2);
        return lua_error(L);
    }
    return results;
}

int CallOne(lua_State* L, const Overload& only) {
    int given = lua_gettop(L);
    if (given != only.arity) {
        throw ArgumentError(Format(names::kWrongCount, given, only.arity));
    }
    return only.Call(L);
}

// The fast path for a name with a single overload: the upvalue is the overload itself.
int DispatchOne(lua_State* L) {
    const auto* only = static_cast<const Overload*>(lua_touserdata(L, lua_upvalueindex(1)));
    return Guarded(L, [&] { return CallOne(L, *only); });
}

int Dispatch(lua_State* L) {
    const auto* set = static_cast<const OverloadSet*>(lua_touserdata(L, lua_upvalueindex(1)));
    return Guarded(L, [&] { return set->Invoke(L); });
}

// Upvalues: the overload, then the target.
int CallWithTarget(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_insert(L, 1);
    return DispatchOne(L);
}

} // namespace

int OverloadSet::Invoke(lua_State* L) const {
    if (overloads.size() == 1) {
        return CallOne(L, *overloads.front());
    }
    int given = lua_gettop(L);
    const Overload* best = nullptr;
    int bestScore = -1;
    for (const auto& overload : overloads) {
        if (overload->arity != given) {
            continue;
        }
        int score = overload->Score(L);
        if (score > bestScore) {
            best = overload.get();
            bestScore = score;
        }
    }
    if (!best) {
        throw ArgumentError(Format(names::kNoOverload, name.c_str()));
    }
    return best->Call(L);
}

void PushOverloadSet(lua_State* L, OverloadSet& set) {
    if (set.overloads.size() == 1) {
        lua_pushlightuserdata(L, set.overloads.front().get());
        lua_pushcclosure(L, DispatchOne, 1);
        return;
    }
    lua_pushlightuserdata(L, &set);
    lua_pushcclosure(L, Dispatch, 1);
}

void PushBoundOverload(lua_State* L, const Overload& overload, int target) {
    target = target ? lua_absindex(L, target) : 0;
    lua_pushlightuserdata(L, const_cast<Overload*>(&overload));
    if (!target) {
        lua_pushcclosure(L, DispatchOne, 1);
        return;
    }
    lua_pushvalue(L, target);
    lua_pushcclosure(L, CallWithTarget, 2);
}

} // namespace lua::detail
