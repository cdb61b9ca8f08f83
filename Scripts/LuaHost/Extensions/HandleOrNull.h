#pragma once

#include "Platform/Lua/Class.h"

// An object argument that may be nil or a dead handle: both arrive as null instead of an error,
// for the helpers that answer for missing objects.
template <class T> struct HandleOrNull { T* object = nullptr; };

template <class T> struct lua::Value<HandleOrNull<T>> {
    static int Score(lua_State* L, int idx) { return lua_isnil(L, idx) ? 2 : Value<T>::Score(L, idx); }
    static HandleOrNull<T> Get(lua_State* L, int idx) {
        if (lua_isnil(L, idx)) {
            return {};
        }
        detail::Holder* holder = detail::ToHolder(L, idx);
        if (!holder || !detail::IsA(holder->info, typeid(T))) {
            detail::ThrowArgument(L, idx, detail::InfoOf<T>(L).name.c_str());
        }
        void* object = holder->Get();
        if (!object) {
            return {};
        }
        return {static_cast<T*>(detail::CastTo(holder->info, object, typeid(T)))};
    }
    static std::string Doc() { return Value<T*>::Doc(); }
};
