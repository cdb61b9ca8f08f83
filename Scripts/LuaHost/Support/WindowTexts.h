#pragma once

#include <string_view>

// Fixed texts of the Lua window and its script view.
namespace window_texts {

// The view's methods, called on the script table.
inline constexpr std::string_view kOnInit = "OnInit";
inline constexpr std::string_view kOnShow = "OnShow";
inline constexpr std::string_view kOnHide = "OnHide";
inline constexpr std::string_view kDoShowAnimation = "DoShowAnimation";
inline constexpr std::string_view kDoHideAnimation = "DoHideAnimation";

// Placeholders: method name, error message, stack trace.
inline constexpr std::string_view kViewStepFailed = "LuaWindow: the view's {0} failed: {1}\n{2}";

inline constexpr std::string_view kLuaWindowClass = "LuaWindow";
inline constexpr std::string_view kLuaHelperClass = "LuaHelper";
// Placeholders (printf): the count given, the largest allowed.
inline constexpr const char* kBadArrayLength =
    "LuaHelper.CreateArrayInstance: %d items asked, 0 to %d allowed";

} // namespace window_texts
