/*
 * Converts native values to and from the Lua stack through Value<T>, with one specialization per
 * kind of type. Score only inspects a slot and ranks it for overload choice; Get checks again on
 * its own and throws on a mismatch, so it needs no earlier Score call. Push sends a value to Lua
 * and Doc names the type. Pointers, shared pointers, enums and optionals are built on the Value of
 * the type they wrap, so a change to an inner conversion carries through to them.
 */
#pragma once

#include "Platform/Lua/Error.h"
#include "Platform/Lua/Holder.h"
#include "Platform/Lua/Names.h"

#include <lua5.4/lua.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lua {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace detail {
[[noreturn]] void ThrowArgument(lua_State* L, int idx, const char* expected);
[[noreturn]] void ThrowDestroyed(const ClassInfo* info);
bool IsA(const ClassInfo* info, const std::type_info& target);
template <class T> std::string ClassDocName() {
    return names::kDocClassMarker + std::string(typeid(T).name());
}
} // namespace detail

// How a native type crosses the Lua stack. Score: -1 no match, 1 by conversion, 2 exact; it
// ranks overloads. Get throws ArgumentError (turned into a Lua error at the boundary).
// The primary template handles bound classes (registered with lua::Class).
template <class T, class = void> struct Value {
    // Reached by a type that no specialization takes, for example int*, whose pointee is not a
    // class; it then fails at compile time.
    static_assert(std::is_class_v<T>, "no Lua conversion for this type");

    // A class derived from T also scores 2. The object itself is not fetched, so a destroyed one
    // still matches here and is reported by Get.
    static int Score(lua_State* L, int idx) {
        detail::Holder* holder = detail::ToHolder(L, idx);
        return holder && detail::IsA(holder->info, typeid(T)) ? 2 : -1;
    }
    static T& Get(lua_State* L, int idx) {
        detail::Holder* holder = detail::ToHolder(L, idx);
        if (!holder || !detail::IsA(holder->info, typeid(T))) {
            detail::ThrowArgument(L, idx, detail::InfoOf<T>(L).name.c_str());
        }
        // Asked only after the class check, so a destroyed object of the wrong class is reported
        // as a wrong argument, not as destroyed.
        void* object = holder->Get();
        if (!object) {
            detail::ThrowDestroyed(holder->info);
        }
        // object is an untyped address that goes with the holder's own class; CastTo turns it into
        // the address of its T part, which can differ when T is a base.
        return *static_cast<T*>(detail::CastTo(holder->info, object, typeid(T)));
    }
    // By value: a copy owned by its userdata.
    template <class U> static void Push(lua_State* L, U&& value) {
        const detail::ClassInfo* info = &detail::InfoOf<T>(L);
        auto* holder = detail::NewHolder<detail::OwnedHolder<T>>(L, info, std::forward<U>(value));
        // Caching the address of the held copy lets a later push of a pointer to it find this
        // userdata. Value types are left out of that cache.
        if (!info->valueType) {
            detail::Cache(L, &holder->value);
        }
    }
    // By pointer: the same userdata for the same object while scripts hold it.
    static void PushPointer(lua_State* L, T* object) {
        if (!object) {
            lua_pushnil(L);
            return;
        }
        // info and raw are used as a pair from here on: raw, not object, is the key of the address
        // cache and the pointer given to the holder.
        auto [info, raw] = detail::DynamicClass(L, object);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            // Keyed by instance id: ids are never reused, addresses are.
            lua_Integer id = object->GetInstanceID();
            if (detail::PushCachedId(L, id, info)) {
                return;
            }
            detail::NewHolder<detail::ObjectHolder>(L, info, raw, static_cast<engine::Object*>(object),
                                                    detail::SharedOwnerOf(object));
            detail::CacheId(L, id);
        } else {
            if (detail::PushCached(L, raw, info)) {
                return;
            }
            detail::NewHolder<detail::PointerHolder>(L, info, raw);
            detail::Cache(L, raw);
        }
    }
    static std::string Doc() { return detail::ClassDocName<T>(); }
};

// A nil argument becomes a null pointer and scores 1, below a matching object at 2. Given nil, an
// overload taking std::optional outranks this one with its 2.
template <class T> struct Value<T*, std::enable_if_t<std::is_class_v<T>>> {
    static int Score(lua_State* L, int idx) {
        return lua_isnil(L, idx) ? 1 : Value<std::remove_const_t<T>>::Score(L, idx);
    }
    using Plain = std::remove_const_t<T>;
    static T* Get(lua_State* L, int idx) { return lua_isnil(L, idx) ? nullptr : &Value<Plain>::Get(L, idx); }
    static void Push(lua_State* L, T* object) { Value<Plain>::PushPointer(L, const_cast<Plain*>(object)); }
    static std::string Doc() { return Value<std::remove_const_t<T>>::Doc() + "?"; }
};

// Engine objects in shared ownership. Pushing one makes its userdata a co-owner, so the object
// lives while Lua or native code holds it; destroying it still turns the userdata into a dead
// handle. Taking one from Lua gives native code its own share; nil is null.
template <class T> struct Value<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<engine::Object, T>>> {
    using Plain = std::remove_const_t<T>;

    static int Score(lua_State* L, int idx) { return lua_isnil(L, idx) ? 1 : Value<Plain>::Score(L, idx); }
    static std::shared_ptr<T> Get(lua_State* L, int idx) {
        if (lua_isnil(L, idx)) {
            return nullptr;
        }
        Plain& object = Value<Plain>::Get(L, idx);
        // The share kept with the userdata is tried first, then one from the object itself. With
        // neither the call fails, because a fresh shared_ptr would delete an object that something
        // else owns.
        std::shared_ptr<const void> owner = detail::OwnerAt(L, idx);
        if (!owner) {
            owner = detail::ShareFromThis(&object);
        }
        if (!owner) {
            throw ArgumentError(Format(names::kNotShared, idx));
        }
        // The aliasing constructor joins the owner's reference count but points at object, so the
        // untyped owner still yields a typed pointer.
        return std::shared_ptr<T>(owner, &object);
    }
    static void Push(lua_State* L, const std::shared_ptr<T>& object) {
        Value<Plain>::PushPointer(L, const_cast<Plain*>(object.get()));
        // PushPointer has left the userdata on top, the slot Adopt is given; for null it left nil,
        // and there is nothing to own.
        if (object) {
            detail::Adopt(L, -1, object);
        }
    }
    static std::string Doc() { return Value<Plain>::Doc() + "?"; }
};

template <> struct Value<bool> {
    static int Score(lua_State* L, int idx) { return lua_isboolean(L, idx) ? 2 : -1; }
    static bool Get(lua_State* L, int idx) {
        if (!lua_isboolean(L, idx)) {
            detail::ThrowArgument(L, idx, "boolean");
        }
        return lua_toboolean(L, idx) != 0;
    }
    static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
    static std::string Doc() { return "boolean"; }
};

namespace detail {
template <class T> constexpr const char* IntegerName() {
    if constexpr (std::is_signed_v<T>) {
        return sizeof(T) == 1 ? "int8" : sizeof(T) == 2 ? "int16" : sizeof(T) == 4 ? "int32" : "int64";
    } else {
        return sizeof(T) == 1 ? "uint8" : sizeof(T) == 2 ? "uint16" : sizeof(T) == 4 ? "uint32" : "uint64";
    }
}
} // namespace detail

// Integers: a Lua integer, or a float with an exact integer value; the range is checked.
template <class T> struct Value<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    // 3 scores 2, 3.0 scores 1, and 3.5 or the string "3" scores -1.
    static int Score(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TNUMBER) {
            return -1;
        }
        if (lua_isinteger(L, idx)) {
            return 2;
        }
        int exact = 0;
        lua_tointegerx(L, idx, &exact);
        return exact ? 1 : -1;
    }
    static T Get(lua_State* L, int idx) {
        int exact = 0;
        lua_Integer value = lua_tointegerx(L, idx, &exact);
        // lua_tointegerx also converts numeric strings, so the type is tested as well: "3" is
        // refused as a wrong type, while 3.5 gets the message for a number without an integer
        // value.
        if (!exact || lua_type(L, idx) != LUA_TNUMBER) {
            if (lua_type(L, idx) == LUA_TNUMBER) {
                throw ArgumentError(Format(names::kNoInteger, idx));
            }
            detail::ThrowArgument(L, idx, "integer");
        }
        bool inRange;
        if constexpr (std::is_signed_v<T>) {
            inRange = value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
        } else {
            // The sign is tested before the cast, which would turn -1 into 2^64-1 and let it pass
            // for uint64. For uint8, 255 passes and 256 fails.
            inRange = value >= 0 && static_cast<uint64_t>(value) <= std::numeric_limits<T>::max();
        }
        if (!inRange) {
            throw ArgumentError(Format(names::kOutOfRange, idx, detail::IntegerName<T>()));
        }
        return static_cast<T>(value);
    }
    static void Push(lua_State* L, T value) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
            // Above 2^63-1 a lua_Integer would wrap to a negative number, so the value goes over
            // as a float, rounded to what a double can hold.
            if (value > static_cast<uint64_t>(std::numeric_limits<lua_Integer>::max())) {
                lua_pushnumber(L, static_cast<lua_Number>(value));
                return;
            }
        }
        lua_pushinteger(L, static_cast<lua_Integer>(value));
    }
    static std::string Doc() { return "integer"; }
};

template <class T> struct Value<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static int Score(lua_State* L, int idx) {
        // The mirror of the integer score: between overloads on int and double, 3 picks int by 2
        // to 1 and 3.0 picks double by 2 to 1.
        return lua_type(L, idx) != LUA_TNUMBER ? -1 : lua_isinteger(L, idx) ? 1 : 2;
    }
    static T Get(lua_State* L, int idx) {
        // Tested first because lua_tonumberx would also accept a string such as "1.5".
        if (lua_type(L, idx) != LUA_TNUMBER) {
            detail::ThrowArgument(L, idx, "number");
        }
        return static_cast<T>(lua_tonumberx(L, idx, nullptr));
    }
    static void Push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
    static std::string Doc() { return "number"; }
};

// Enums travel as their underlying integers.
template <class T> struct Value<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static int Score(lua_State* L, int idx) { return Value<Underlying>::Score(L, idx); }
    // The range check is that of the underlying type; named enumerators are not consulted.
    static T Get(lua_State* L, int idx) { return static_cast<T>(Value<Underlying>::Get(L, idx)); }
    static void Push(lua_State* L, T value) { Value<Underlying>::Push(L, static_cast<Underlying>(value)); }
    static std::string Doc() { return "integer"; }
};

template <> struct Value<std::string_view> {
    static int Score(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING ? 2 : -1; }
    // Valid while the argument stays on the stack, that is for the whole bound call.
    static std::string_view Get(lua_State* L, int idx) {
        // Numbers are refused before lua_tolstring, which would otherwise rewrite the number on
        // the stack as a string.
        if (lua_type(L, idx) != LUA_TSTRING) {
            detail::ThrowArgument(L, idx, "string");
        }
        size_t size = 0;
        const char* text = lua_tolstring(L, idx, &size);
        return {text, size};
    }
    static void Push(lua_State* L, std::string_view value) { lua_pushlstring(L, value.data(), value.size()); }
    static std::string Doc() { return "string"; }
};

template <> struct Value<std::string> {
    static int Score(lua_State* L, int idx) { return Value<std::string_view>::Score(L, idx); }
    static std::string Get(lua_State* L, int idx) {
        return std::string(Value<std::string_view>::Get(L, idx));
    }
    static void Push(lua_State* L, const std::string& value) {
        lua_pushlstring(L, value.data(), value.size());
    }
    static std::string Doc() { return "string"; }
};

template <> struct Value<const char*> {
    static int Score(lua_State* L, int idx) {
        return lua_isnil(L, idx) ? 1 : Value<std::string_view>::Score(L, idx);
    }
    // Points into Lua's own zero-terminated string, so it is valid only while that string lives;
    // the length is dropped, and a C reader stops at the first zero byte.
    static const char* Get(lua_State* L, int idx) {
        return lua_isnil(L, idx) ? nullptr : Value<std::string_view>::Get(L, idx).data();
    }
    static void Push(lua_State* L, const char* value) {
        // The cast gives both branches the type void; lua_pushstring returns a pointer and
        // lua_pushnil nothing.
        value ? (void)lua_pushstring(L, value) : lua_pushnil(L);
    }
    static std::string Doc() { return "string?"; }
};

// Nullable text: nil is null.
template <> struct Value<std::optional<std::string>> {
    static int Score(lua_State* L, int idx) {
        return lua_isnil(L, idx) ? 2 : Value<std::string_view>::Score(L, idx);
    }
    static std::optional<std::string> Get(lua_State* L, int idx) {
        if (lua_isnil(L, idx)) {
            return std::nullopt;
        }
        return Value<std::string>::Get(L, idx);
    }
    static void Push(lua_State* L, const std::optional<std::string>& value) {
        value ? Value<std::string>::Push(L, *value) : lua_pushnil(L);
    }
    static std::string Doc() { return "string?"; }
};

// An optional value: nil is none.
template <class T> struct Value<std::optional<T>> {
    // Nil is an exact match here, unlike for plain pointers, so an optional parameter wins the
    // ranking on nil.
    static int Score(lua_State* L, int idx) { return lua_isnil(L, idx) ? 2 : Value<T>::Score(L, idx); }
    static std::optional<T> Get(lua_State* L, int idx) {
        if (lua_isnil(L, idx)) {
            return std::nullopt;
        }
        return Value<T>::Get(L, idx);
    }
    static void Push(lua_State* L, const std::optional<T>& value) {
        value ? Value<T>::Push(L, *value) : lua_pushnil(L);
    }
    static std::string Doc() { return Value<T>::Doc() + "?"; }
};

// A sequence of texts.
template <> struct Value<std::vector<std::string>> {
    // The items are not looked at, so a table with a wrong item still scores 1 and is refused by
    // Get.
    static int Score(lua_State* L, int idx) { return lua_istable(L, idx) ? 1 : -1; }
    static std::vector<std::string> Get(lua_State* L, int idx);
    static void Push(lua_State* L, const std::vector<std::string>& value);
    static std::string Doc() { return "string[]"; }
};

} // namespace lua
