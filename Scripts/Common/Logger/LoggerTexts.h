/*
 * Holds the fixed pieces that the logger joins to its lines.
 */
#pragma once

#include <string_view>

namespace logger_texts {

inline constexpr std::string_view kTimeSeparator = " | ";
// Joined to the format before values are filled in, so a brace here would be read as a
// placeholder.
inline constexpr std::string_view kAssertPrefix = "Assertion failed: ";
inline constexpr std::string_view kStackTraceHeader = "\nStack trace:";
// Placeholders: file name, method.
inline constexpr std::string_view kStackFrameLine = "\n  at {1} ({0})";
inline constexpr std::string_view kMemoryUnit = "MB";

} // namespace logger_texts
