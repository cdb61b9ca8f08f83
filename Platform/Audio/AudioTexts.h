#pragma once

#include <string_view>

namespace audio::texts {

inline constexpr std::string_view CannotPlayDisabled = "Can not play a disabled audio source ('{}')";
inline constexpr std::string_view ParentConstraintBadIndex =
    "ParentConstraint on '{}': no source at index {}";

} // namespace audio::texts
