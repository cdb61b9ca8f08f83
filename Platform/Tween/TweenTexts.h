/*
 * Holds the tween code's log texts and Lua class name.
 */
#pragma once

#include <string_view>

namespace tween::texts {

// The placeholder takes the exception's message, or UnknownFailure for other thrown types.
inline constexpr std::string_view CallbackFailed = "Tween callback failed, tween killed: {}";
inline constexpr std::string_view UnknownFailure = "unknown exception";

// Lua face.
inline constexpr const char* LuaClass = "Tween";

} // namespace tween::texts
