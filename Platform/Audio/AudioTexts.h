#pragma once

#include <string_view>

namespace audio::texts {

inline constexpr std::string_view CannotPlayDisabled = "Can not play a disabled audio source ('{}')";
inline constexpr std::string_view ParentConstraintBadIndex =
    "ParentConstraint on '{}': no source at index {}";

// Component type names in object templates.
inline constexpr std::string_view AudioSourceType = "AudioSource";
inline constexpr std::string_view AudioListenerType = "AudioListener";
inline constexpr std::string_view ParentConstraintType = "ParentConstraint";

} // namespace audio::texts
