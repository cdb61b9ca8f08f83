#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

// Fixed texts of the native platform services: the callback receiver, the launch funnel, the
// platform utilities, the photo picker, the web view controller and the translation client.
namespace native_texts {

namespace receiver {
// The script table that holds the dispatcher, and the dispatcher's name within it.
inline constexpr std::string_view kDispatcherTable = "SdkManager";
inline constexpr std::string_view kDispatcherFunction = "SdkEventDispatcher";

// Callbacks the native side sends by name; the forwarded ones reach the scripts under the
// event name of the same text.
inline constexpr std::string_view kOnInitSDKSuccess = "OnInitSDKSuccess";
inline constexpr std::string_view kOnInitSDKFailed = "OnInitSDKFailed";
inline constexpr std::string_view kOnSDKAction = "OnSDKAction";
inline constexpr std::string_view kOnLoginSuccess = "OnLoginSuccess";
inline constexpr std::string_view kOnLoginReturn = "OnLoginReturn";
inline constexpr std::string_view kOnPaymentResult = "OnPaymentResult";
inline constexpr std::string_view kOnBindResult = "OnBindResult";
inline constexpr std::string_view kOnGetBindInfoBits = "OnGetBindInfoBits";
inline constexpr std::string_view kOnReportResult = "OnReportResult";
inline constexpr std::string_view kOnSurveyResult = "OnSurveyResult";
inline constexpr std::string_view kHasCustomerMsg = "HasCustomerMsg";
inline constexpr std::string_view kOnStoreReviewed = "OnStoreReviewed";
inline constexpr std::string_view kOnPhotoPicked = "OnPhotoPicked";
inline constexpr std::string_view kOnPermissionGranted = "OnPermissionGranted";
inline constexpr std::string_view kOnPermissionDenied = "OnPermissionDenied";

// Event names handed to the dispatcher, one per forwarded callback.
inline constexpr std::string_view kEventLoginSuccess = "OnLoginSuccess";
inline constexpr std::string_view kEventLoginReturn = "OnLoginReturn";
inline constexpr std::string_view kEventPaymentResult = "OnPaymentResult";
inline constexpr std::string_view kEventBindResult = "OnBindResult";
inline constexpr std::string_view kEventBindInfo = "OnGetBindInfoBits";
inline constexpr std::string_view kEventReportResult = "OnReportResult";
inline constexpr std::string_view kEventSurveyResult = "OnSurveyResult";
inline constexpr std::string_view kEventCustomerMessage = "HasCustomerMsg";
inline constexpr std::string_view kEventStoreReview = "OnStoreReviewed";
inline constexpr std::string_view kEventPhotoPicked = "OnPhotoPicked";
inline constexpr std::string_view kEventPermissionGranted = "OnPermissionGranted";
inline constexpr std::string_view kEventPermissionDenied = "OnPermissionDenied";

// SDK progress actions that mark funnel steps.
inline constexpr std::string_view kActionInitStart = "SDKInitStart";
inline constexpr std::string_view kActionLoginStart = "SDKLoginStart";

inline constexpr std::string_view kInitSuccessPrefix = "SDK init success: ";
inline constexpr std::string_view kInitFailedPrefix = "SDK init failed, attempts: ";
inline constexpr std::string_view kActionPrefix = "SDK action: ";

inline constexpr std::string_view kNoEnvironment = "NativeCallbackReceiver.OnGameStart: no Lua environment";
// Placeholder: the table name.
inline constexpr std::string_view kNoDispatcherTable =
    "NativeCallbackReceiver.OnGameStart: no Lua table '{0}'";

// Failed starts from this count on are not retried; the retry waits this long (game time).
inline constexpr int32_t kMaxInitAttempts = 3;
inline constexpr float kRetryDelaySeconds = 2.0f;
} // namespace receiver

namespace funnel {
// Placeholder: the code.
inline constexpr std::string_view kUnknownCheckPoint = "AnalyticsSDK.CheckPoint: unknown check point {0}";
// First-time flag preference: this prefix and the code in decimal.
inline constexpr std::string_view kFirstTimeKeyPrefix = "CheckPoint_";
inline constexpr std::string_view kDistinctIdProperty = "vornik_distinct_id";
inline constexpr std::string_view kAnalyticsInstance = "vornik";

inline constexpr std::array<std::pair<int32_t, std::string_view>, 37> kDescriptions = {{
    {1000, "launch app"},
    {1100, "sdk init start"},
    {1200, "sdk init success"},
    {1300, "check update start"},
    {1400, "update app prompt"},
    {1500, "update app cancel"},
    {1600, "update app accept"},
    {1700, "check update resources"},
    {1800, "update resources prompt"},
    {1900, "update resources cancel"},
    {2000, "update resources accept"},
    {2100, "update resources direct"},
    {2200, "download resources done"},
    {2300, "unzip resources start"},
    {2400, "unzip resources done"},
    {2500, "check resources done"},
    {2600, "check update end"},
    {2610, "load ui package mapping"},
    {2620, "start lua host"},
    {2621, "lua host started"},
    {2630, "start hotfix scripts"},
    {2640, "start game scripts"},
    {2645, "game scripts started"},
    {2650, "show login visuals"},
    {2660, "login ui shown"},
    {2670, "game start notified"},
    {2700, "sdk init timeout prompt"},
    {2800, "sdk login start"},
    {2900, "sdk login success"},
    {3000, "login account server start"},
    {3100, "login account server success"},
    {3200, "role create"},
    {3300, "login login server start"},
    {3400, "login login server success"},
    {3500, "login game server start"},
    {3600, "login game server success"},
    {3700, "enter game"},
}};
} // namespace funnel

namespace permission {
inline constexpr std::string_view kGrantedSuffix = " granted";
inline constexpr std::string_view kCameraGrantedSuffix = " granted, opening the camera";
inline constexpr std::string_view kGalleryGrantedSuffix = " granted, opening the gallery";
inline constexpr std::string_view kDeniedSuffix = " denied";
inline constexpr std::string_view kDeniedForGoodSuffix = " denied, never ask again";
} // namespace permission

namespace platform_util {
inline constexpr std::string_view kStoreReview = "PlatformUtil.StoreReview: starting the store review";
} // namespace platform_util

namespace photo {
inline constexpr std::string_view kCameraPermission = "android.permission.CAMERA";
inline constexpr std::string_view kReadStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
// From this API level on the gallery needs no storage permission.
inline constexpr int32_t kGalleryWithoutPermissionApiLevel = 33;
} // namespace photo

namespace webview {
inline constexpr float kTransitionSeconds = 0.4f;
// Placeholders: stage width, stage height.
inline constexpr std::string_view kEmptyStage = "UIWebController.Show: refused a stage of {0} x {1}";
} // namespace webview

namespace translate {
inline constexpr std::string_view kServiceUrl = "https://translate.vornik-games.com/api/v1/translate";
inline constexpr std::string_view kHeaderName = "Authorization";
inline constexpr std::string_view kFailurePrefix = "TranslateFunc: request failed: ";
inline constexpr std::string_view kNotConfigured = "TranslateFunc: the translation keys are not configured";
inline constexpr std::string_view kDigestFailed = "TranslateFunc: could not sign the request";
// Without an answer for this long, a request ends as a transport failure.
inline constexpr int kTimeoutSeconds = 60;

// Members of the request body, in order.
inline constexpr std::string_view kAppId = "appId";
inline constexpr std::string_view kTimestamp = "timestamp";
inline constexpr std::string_view kLanguage = "language";
inline constexpr std::string_view kContent = "content";
inline constexpr std::string_view kSign = "sign";
} // namespace translate

} // namespace native_texts
