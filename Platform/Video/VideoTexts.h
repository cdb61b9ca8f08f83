/*
 * Message texts for the video code's log entries and for errorReceived; the callers fill each {}
 * through fmt, in order.
 */
#pragma once

#include <string_view>

namespace video::texts {

inline constexpr std::string_view HandlerFailed = "video event handler failed: {}";
// Fills the slot in HandlerFailed when the thrown object is not a std::exception.
inline constexpr std::string_view UnknownFailure = "unknown exception";
inline constexpr std::string_view CannotPlayDisabled = "Cannot play a disabled video player ('{}')";
inline constexpr std::string_view UrlNotFound = "VideoPlayer cannot play url '{}': no such media";
inline constexpr std::string_view NoUrl = "VideoPlayer on '{}' has no url to play";
inline constexpr std::string_view BadDuration = "Media catalogue: '{}' needs a duration above 0, got {}";

} // namespace video::texts
