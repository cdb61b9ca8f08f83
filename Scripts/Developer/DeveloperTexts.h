#pragma once

// Fixed texts of the developer tools: the command table generator and the camera panel.
namespace developer_texts {

inline constexpr const char* kDefaultGMLuaPath = "LuaScripts/Developer/GMCommandList.lua";
inline constexpr const char* kGMLuaHeader =
    "-- Developer command table, generated; each row is one command as JSON.\nreturn {";
inline constexpr const char* kGMLuaLinePrefix = "    ";
inline constexpr const char* kGMLuaLineSuffix = ",";
inline constexpr const char* kGMLuaFooter = "}";
inline constexpr const char* kTempSuffix = ".tmp";

inline constexpr const char* kTagIdx = "tagIdx";
inline constexpr const char* kTagName = "tagName";
inline constexpr const char* kTagNameEn = "tagNameEn";
inline constexpr const char* kIsParam = "isParam";
inline constexpr const char* kName = "name";
inline constexpr const char* kNameEn = "name_en";
inline constexpr const char* kDescription = "description";
inline constexpr const char* kCode = "code";
inline constexpr const char* kType = "type";

inline constexpr const char* kUICameraEditor = "UICameraEditor";
inline constexpr const char* kEditOffButton = "editOffButton";
inline constexpr const char* kEditOnButton = "editOnButton";
inline constexpr const char* kHideButton = "hideButton";
inline constexpr const char* kCloseButton = "closeButton";
inline constexpr const char* kIsHidden = "isHidden";

} // namespace developer_texts
