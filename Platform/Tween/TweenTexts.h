#pragma once

#include <string_view>

namespace tween::texts {

inline constexpr std::string_view CallbackFailed = "Tween callback failed, tween killed: {}";
inline constexpr std::string_view UnknownFailure = "unknown exception";

} // namespace tween::texts
