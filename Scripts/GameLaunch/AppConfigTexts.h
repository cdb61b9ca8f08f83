#pragma once

#include <string_view>

namespace app_config_texts {

// Preference holding the preferred URL number (1-based).
inline constexpr std::string_view kPriorityUrlIndexKey = "AppConfig.PriorityUrlIndex";
// Appended to a version base URL to name the version file.
inline constexpr std::string_view kVersionFileSuffix = "/version.json";

// Members of the configuration asset.
inline constexpr std::string_view kVersionInfoURL = "VersionInfoURL";
inline constexpr std::string_view kResURL = "ResURL";
inline constexpr std::string_view kRechargeMode = "RechargeMode";
inline constexpr std::string_view kGMMode = "GMMode";
inline constexpr std::string_view kLoginUI = "LoginUI";
inline constexpr std::string_view kAccountHistory = "AccountHistory";
inline constexpr std::string_view kInnerBtn = "InnerBtn";
inline constexpr std::string_view kDebug = "Debug";
inline constexpr std::string_view kReporter = "Reporter";
inline constexpr std::string_view kLuaBytes = "LuaBytes";
inline constexpr std::string_view kTranslateAppId = "TranslateAppId";
inline constexpr std::string_view kTranslateSignTexts = "TranslateSignTexts";
inline constexpr std::string_view kTranslateHeaderValue = "TranslateHeaderValue";

// Value names of the two modes.
inline constexpr std::string_view kAuto = "Auto";
inline constexpr std::string_view kGm = "Gm";
inline constexpr std::string_view kSDK = "SDK";
inline constexpr std::string_view kSDKSimulate = "SDKSimulate";
inline constexpr std::string_view kSDKCheck = "SDKCheck";
inline constexpr std::string_view kOn = "On";
inline constexpr std::string_view kOff = "Off";

} // namespace app_config_texts
