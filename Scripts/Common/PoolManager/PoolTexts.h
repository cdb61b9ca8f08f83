#pragma once

#include <string_view>

namespace pools::texts {

inline constexpr std::string_view kReadOnly = "This dictionary is read-only.";
inline constexpr std::string_view kCopyTargetTooSmall =
    "The target array is too small for the dictionary's entries.";

} // namespace pools::texts
