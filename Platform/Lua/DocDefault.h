/*
 * Turns a default value into annotation text by taking the first compile-time branch that fits its
 * type, recursing for vector-like types.
 */
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <type_traits>

namespace lua::detail {

// The Lua text of a default value for the annotations; empty where the value has no plain form.
template <class V> std::string DefaultText(const V& value) {
    using P = std::remove_cvref_t<V>;
    // bool also counts as arithmetic, so this earlier branch is the one it takes.
    if constexpr (std::is_same_v<P, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<P>) {
        // Enums show their number, not a name: an enumerator equal to 2 gives 2.
        return fmt::format("{}", static_cast<long long>(value));
    } else if constexpr (std::is_arithmetic_v<P>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_same_v<P, std::string>) {
        return fmt::format("\"{}\"", value);
    } else if constexpr (std::is_pointer_v<P>) {
        // Only null can be written in Lua; another pointer, like a filled optional below, yields
        // empty text.
        return value == nullptr ? "nil" : "";
    } else if constexpr (requires { value.has_value(); }) {
        return value.has_value() ? "" : "nil";
    } else if constexpr (requires {
                             P::length();
                             value[0];
                         }) {
        // Components 0.5 and 1.5 give (0.5, 1.5).
        std::string text = "(";
        for (int i = 0; i < static_cast<int>(P::length()); ++i) {
            text += (i ? ", " : "") + DefaultText(value[i]);
        }
        return text + ")";
    } else {
        return {};
    }
}

} // namespace lua::detail
