#pragma once

#include <string_view>

namespace layout_texts {

// The Java steps of the keyboard measurement: the class holding the current activity, its field,
// the activity's player field, the player's view, the rectangle class, the view's visible-frame
// method and the rectangle's height method.
inline constexpr std::string_view kPlayerClass = "com.gameclient.player.GamePlayer";
inline constexpr std::string_view kActivityField = "currentActivity";
inline constexpr std::string_view kPlayerField = "mGamePlayer";
inline constexpr std::string_view kGetViewMethod = "getView";
inline constexpr std::string_view kRectClass = "android.graphics.Rect";
inline constexpr std::string_view kVisibleFrameMethod = "getWindowVisibleDisplayFrame";
inline constexpr std::string_view kHeightMethod = "height";

// Template types and fields.
inline constexpr std::string_view kUIAdapterComponent = "UIAdapter";
inline constexpr std::string_view kInputFieldLayoutComponent = "InputFieldLayout";
inline constexpr std::string_view kFieldSimulateHeight = "simulateHeight";

// Lua-facing names.
inline constexpr const char* kLuaInputFieldLayout = "InputFieldLayout";

} // namespace layout_texts
