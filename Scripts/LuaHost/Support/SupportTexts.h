#pragma once

#include <string_view>

// Fixed texts of the per-frame forwarder and the routine runner.
namespace support_texts {

// The scripts' global per-frame functions.
inline constexpr std::string_view kUpdateFunction = "Update";
inline constexpr std::string_view kLateUpdateFunction = "LateUpdate";
inline constexpr std::string_view kFixedUpdateFunction = "FixedUpdate";

inline constexpr std::string_view kUpdatePrefix = "LuaUpdater.Update: ";
inline constexpr std::string_view kLateUpdatePrefix = "LuaUpdater.LateUpdate: ";
inline constexpr std::string_view kFixedUpdatePrefix = "LuaUpdater.FixedUpdate: ";
inline constexpr std::string_view kErrorSeparator = "\n";
// Placeholders: prefix, error message, separator, stack trace.
inline constexpr std::string_view kCallErrorFormat = "{0}{1}{2}{3}";
// Placeholder: global name.
inline constexpr std::string_view kNotAFunction =
    "LuaUpdater: global {0} is not a function; it is not called";

// Placeholders: error message, stack trace.
inline constexpr std::string_view kCallbackError = "RoutineRunner.YieldAndCallback: {0}\n{1}";
inline constexpr std::string_view kSequenceError = "RoutineRunner: the nested sequence failed: {0}\n{1}";

// The wait instructions scripts hand to the routine runner.
inline constexpr std::string_view kWaitClass = "Wait";
// Placeholder: the seconds given.
inline constexpr std::string_view kBadSeconds = "Wait: seconds must be a finite number, got {0}";

} // namespace support_texts
