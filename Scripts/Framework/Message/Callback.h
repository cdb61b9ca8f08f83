/*
 * Maps a C++ argument list to the runtime type object that describes a Lua listener with those
 * arguments. Type resolves the arguments one by one through TypeOf, whose cases are chosen at
 * compile time, and asks the runtime for the callback type made of the results.
 */
#pragma once

#include "Platform/Lua/Holder.h"
#include "Platform/Lua/TypeObject.h"

#include <cstdint>
#include <string>
#include <type_traits>

// The bus's listener types: multicast callables without result taking 0 to 3 arguments. The
// listeners themselves are lua::Callback objects of the runtime type Callback<A...>::Type.
template <class... A> struct Callback {
    static_assert(sizeof...(A) <= lua::TypeObject::kMaxCallbackParameters);

    // Callback<int32_t, std::string> passes the Int32 and String type objects in that order;
    // Callback<> passes an empty list.
    static const lua::TypeObject& Type(lua_State* L) {
        return lua::TypeObject::Callback(L, {&TypeOf<A>(L)...});
    }

private:
    // Types match exactly, without conversions. char16_t and uint16_t are distinct types in C++
    // and so get different kinds, and a const or reference type fits no primitive case and ends in
    // the class lookup.
    template <class T> static const lua::TypeObject& TypeOf(lua_State* L) {
        using K = lua::TypeObject::Kind;
        if constexpr (std::is_same_v<T, bool>) {
            return lua::TypeObject::Primitive(L, K::Boolean);
        } else if constexpr (std::is_same_v<T, char16_t>) {
            return lua::TypeObject::Primitive(L, K::Char);
        } else if constexpr (std::is_same_v<T, int8_t>) {
            return lua::TypeObject::Primitive(L, K::SByte);
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            return lua::TypeObject::Primitive(L, K::Byte);
        } else if constexpr (std::is_same_v<T, int16_t>) {
            return lua::TypeObject::Primitive(L, K::Int16);
        } else if constexpr (std::is_same_v<T, uint16_t>) {
            return lua::TypeObject::Primitive(L, K::UInt16);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return lua::TypeObject::Primitive(L, K::Int32);
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            return lua::TypeObject::Primitive(L, K::UInt32);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return lua::TypeObject::Primitive(L, K::Int64);
        } else if constexpr (std::is_same_v<T, uint64_t>) {
            return lua::TypeObject::Primitive(L, K::UInt64);
        } else if constexpr (std::is_same_v<T, float>) {
            return lua::TypeObject::Primitive(L, K::Single);
        } else if constexpr (std::is_same_v<T, double>) {
            return lua::TypeObject::Primitive(L, K::Double);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return lua::TypeObject::Primitive(L, K::String);
        } else {
            return lua::TypeObject::ForClass(L, lua::detail::InfoOf<T>(L));
        }
    }
};
