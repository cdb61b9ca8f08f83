#pragma once

#include "Platform/Lua/Reference.h"
#include "Platform/Lua/Stack.h"

#include <cstdint>
#include <string>
#include <variant>

namespace lua {

// Any Lua value seen from native code: nil, boolean, integer, float, text, or a reference to
// anything else (tables, functions, userdata).
class Any {
public:
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Reference>;

    Any() = default;
    template <class T>
    requires std::is_constructible_v<Storage, T> Any(T value) : storage(std::move(value)) {}
    Any(int value) : storage(int64_t{value}) {}
    Any(const char* value) : storage(std::string(value)) {}

    static Any FromStack(lua_State* L, int idx);
    void Push(lua_State* L) const;

    bool IsNil() const { return std::holds_alternative<std::monostate>(storage); }
    bool IsBool() const { return std::holds_alternative<bool>(storage); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(storage); }
    bool IsFloat() const { return std::holds_alternative<double>(storage); }
    bool IsNumber() const { return IsInteger() || IsFloat(); }
    bool IsString() const { return std::holds_alternative<std::string>(storage); }
    bool IsReference() const { return std::holds_alternative<Reference>(storage); }

    bool AsBool() const { return std::get<bool>(storage); }
    int64_t AsInteger() const { return std::get<int64_t>(storage); }
    double AsNumber() const {
        return IsInteger() ? static_cast<double>(AsInteger()) : std::get<double>(storage);
    }
    const std::string& AsString() const { return std::get<std::string>(storage); }
    const Reference& AsReference() const { return std::get<Reference>(storage); }

    // The Lua type name of the value ("nil", "number", ...); for native objects, their class name.
    std::string TypeName() const;

    const Storage& Get() const { return storage; }

private:
    Storage storage;
    std::string referenceType;
};

template <> struct Value<Any> {
    static int Score(lua_State*, int) { return 1; }
    static Any Get(lua_State* L, int idx) { return Any::FromStack(L, idx); }
    static void Push(lua_State* L, const Any& value) { value.Push(L); }
    static std::string Doc() { return "any"; }
};

} // namespace lua
