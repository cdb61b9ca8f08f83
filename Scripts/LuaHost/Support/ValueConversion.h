#pragma once

#include "Platform/Lua/Any.h"
#include "Platform/Lua/TypeObject.h"

#include <optional>
#include <string>
#include <string_view>

// The general value conversion of the message bus: script values to a primitive parameter kind.
// Text forms use the C locale, lower-case true/false and the shortest float text that reads
// back to the same value.
class ValueConversion {
public:
    struct Result {
        std::optional<lua::Any> value;
        // Why the conversion failed; empty on success.
        std::string_view error;
    };

    static Result Convert(lua::TypeObject::Kind kind, const lua::Any& value);
    // True when Convert would give the value back unchanged.
    static bool Fits(lua::TypeObject::Kind kind, const lua::Any& value);
    static std::string TextOf(const lua::Any& value);
    // The value's type for messages: integer, float, the Lua type or class name; none when missing.
    static std::string TypeNameOf(const lua::Any& value);
};
