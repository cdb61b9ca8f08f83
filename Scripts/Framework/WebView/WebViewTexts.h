#pragma once

#include <string_view>

// Fixed texts of the web view controller's template face.
namespace webview_texts {

// Template field: the path from the controller's object to the object whose WebView it drives.
inline constexpr std::string_view kFieldWebView = "webView";
inline constexpr std::string_view kLuaClass = "UIWebController";
// Placeholders: field, object name.
inline constexpr std::string_view kFieldNotText = "UIWebController: the field {0} on \"{1}\" is not a text";
// Placeholders: path, object name.
inline constexpr std::string_view kNoWebView = "UIWebController: no WebView at \"{0}\" below \"{1}\"";

} // namespace webview_texts
