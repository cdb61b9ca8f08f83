/*
 * Gives compile-time spellings for a Java class, its static field and its method names, grouped
 * into SDK operations, platform utilities and the photo picker. When they reach Runtime or
 * ScriptedObject they are matched letter for letter, so a changed spelling still compiles and
 * shows up only at run time, as ClassNotFound, NoSuchField or NoSuchMethod.
 */
#pragma once

#include <string_view>

// Names on the publisher SDK's Java side: the class that holds the NativeBridge singleton, its
// static field, and one Java method per operation. The client and the stand-in share them.
namespace java::bridge {

// Dots separate the packages. Runtime uses the class name as a plain map key, so the slash form
// that JNI's FindClass takes would count as a different class there.
inline constexpr std::string_view kClassName = "com.vornik.sdk.NativeBridge";
inline constexpr std::string_view kInstanceField = "instance";

// A name carries no signature. The overload is picked by the argument kinds and result kind given
// at the call, so the right name asked for with Long instead of Int still fails as NoSuchMethod.
inline constexpr std::string_view kInit = "init";
inline constexpr std::string_view kLogin = "login";
inline constexpr std::string_view kLogout = "logout";
inline constexpr std::string_view kPay = "pay";
inline constexpr std::string_view kQueryProductList = "queryProductList";
inline constexpr std::string_view kGetProductInfo = "getProductInfo";
inline constexpr std::string_view kBindAccount = "bindAccount";
inline constexpr std::string_view kGetBindInfoBits = "getBindInfoBits";
inline constexpr std::string_view kGetBindStatus = "getBindStatus";
inline constexpr std::string_view kQueryBindInfo = "queryBindInfo";
inline constexpr std::string_view kSetRoleInfo = "setRoleInfo";
inline constexpr std::string_view kSubmitRoleInfo = "submitRoleInfo";
inline constexpr std::string_view kSubmitFirebaseEvent = "submitFirebaseEvent";
inline constexpr std::string_view kSubmitAppsFlyerEvent = "submitAppsFlyerEvent";
inline constexpr std::string_view kSubmitFacebookEvent = "submitFacebookEvent";
inline constexpr std::string_view kSubmitEventAtAll = "submitEventAtAll";
inline constexpr std::string_view kCheckPoint = "checkPoint";
inline constexpr std::string_view kLogMessage = "logMessage";
inline constexpr std::string_view kLogParam = "logParam";
inline constexpr std::string_view kLogException = "logException";
inline constexpr std::string_view kReportSomethingBad = "reportSomethingBad";
inline constexpr std::string_view kSubmitFeedback = "submitFeedback";
inline constexpr std::string_view kGetSDKInfo = "getSDKInfo";
inline constexpr std::string_view kLoadSurvey = "loadSurvey";
inline constexpr std::string_view kShowSurvey = "showSurvey";
inline constexpr std::string_view kIsSurveyLoaded = "isSurveyLoaded";
inline constexpr std::string_view kEnterUserCenter = "enterUserCenter";
inline constexpr std::string_view kEnterCustomerService = "enterCustomerService";
inline constexpr std::string_view kShowPrivacyPolicy = "showPrivacyPolicy";
inline constexpr std::string_view kShowUserAgreement = "showUserAgreement";

// Platform utilities.
inline constexpr std::string_view kGetFreeSpace = "getFreeSpace";
inline constexpr std::string_view kOpenNotificationSettings = "openNotificationSettings";
inline constexpr std::string_view kStoreReview = "storeReview";

// Photo picker.
inline constexpr std::string_view kOpenCamera = "openCamera";
inline constexpr std::string_view kOpenGallery = "openGallery";
// Unlike the method names around it, this text is not the constant's name without the k: it has an
// extra "on" in front.
inline constexpr std::string_view kPhotoSelected = "onPhotoSelected";
inline constexpr std::string_view kGetApiLevel = "getApiLevel";
inline constexpr std::string_view kOpenAppSettings = "openAppSettings";

} // namespace java::bridge
