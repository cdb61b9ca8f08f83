#pragma once

#include <string_view>

namespace singleton_texts {

// The persistent top-level object that holds every component singleton the base creates.
inline constexpr std::string_view kPersistentRootName = "[Singletons]";
inline constexpr std::string_view kDuplicateComponent =
    "a second {0} component on \"{1}\" keeps running; the instance stays on \"{2}\"";

} // namespace singleton_texts
