/*
 * Answers device, locale, storage and permission queries and starts a few platform actions by
 * forwarding to the SDK wrappers and NativeBridge. Queries return their result directly, while a
 * permission request is answered through callbacks that log the answer and pass it to the
 * NativeCallbackReceiver. The class keeps no data between calls. Its one static member exists for
 * its initializer, which registers the splash screen hook while statics are being set up.
 */
#include "Scripts/Common/Platform/PlatformUtil.h"

#include "Platform/Engine/AppLaunch.h"
#include "Platform/Engine/SplashScreen.h"
#include "Platform/Engine/TaskPool.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Platform/Sdk/Analytics.h"
#include "Platform/Sdk/Locale.h"
#include "Platform/Sdk/Permissions.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/Platform/PermissionLog.h"
#include "Scripts/Common/SDK/NativeBridgeCall.h"
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"
#include "Scripts/Common/SDK/NativeServiceTexts.h"

namespace {
namespace permission_texts = native_texts::permission;
}

std::string PlatformUtil::GetDeviceId() {
    std::optional<std::string> id = sdk::Analytics::GetDeviceId();
    if (id && !id->empty())
        return *id;
    return sdk::Locale::DeviceUniqueIdentifier();
}

std::string PlatformUtil::GetCountryCode() {
    const std::string culture = sdk::Locale::CultureName();
    // An empty culture name ends here, so RegionName is asked only about a non-empty one.
    if (culture.empty())
        return {};
    return sdk::Locale::RegionName(culture);
}

int32_t PlatformUtil::GetSystemLanguage() {
    return static_cast<int32_t>(sdk::Locale::GetSystemLanguage());
}

std::string PlatformUtil::GetSystemLanguageName() {
    return sdk::Locale::LanguageName(sdk::Locale::CultureName());
}

bool PlatformUtil::HasEnoughSpace(int64_t sizeNeeded) {
    // The comparison is strict: with 100 bytes free, 99 passes and 100 does not.
    return sizeNeeded < NativeBridgeCall::Long(java::bridge::kGetFreeSpace);
}

bool PlatformUtil::HasPermission(const std::string& permission) {
    return sdk::Permissions::Has(permission);
}

void PlatformUtil::RequestPermission(const std::string& permission) {
    // A permission already held returns without raising OnPermissionGranted, so a caller that
    // waits for the event has to check HasPermission first.
    if (sdk::Permissions::Has(permission))
        return;
    sdk::PermissionCallbacks callbacks;
    // The lambdas capture nothing and look the receiver up when the answer comes, so they hold no
    // pointer from the time of the request.
    callbacks.granted = [](const std::string& name) {
        LogPermissionAnswer(name, permission_texts::kGrantedSuffix);
        NativeCallbackReceiver::Instance()->OnPermissionGranted(name);
    };
    callbacks.denied = [](const std::string& name) {
        LogPermissionAnswer(name, permission_texts::kDeniedSuffix);
        NativeCallbackReceiver::Instance()->OnPermissionDenied(name);
    };
    // Only the log line tells this refusal from a plain one; the receiver gets the same
    // OnPermissionDenied.
    callbacks.deniedForGood = [](const std::string& name) {
        LogPermissionAnswer(name, permission_texts::kDeniedForGoodSuffix);
        NativeCallbackReceiver::Instance()->OnPermissionDenied(name);
    };
    sdk::Permissions::Request(permission, std::move(callbacks));
}

void PlatformUtil::OpenNotificationSettings() {
    NativeBridgeCall::Void(java::bridge::kOpenNotificationSettings);
}

void PlatformUtil::StoreReview() {
    Logger::Log(native_texts::platform_util::kStoreReview);
    NativeBridgeCall::Void(java::bridge::kStoreReview);
}

void PlatformUtil::SkipSplashScreen() {
    engine::TaskPool::Run([] { engine::SplashScreen::Stop(engine::SplashStopBehavior::StopImmediate); });
}

// This file is linked wherever PlatformUtil is used, so the hook is registered with it.
const bool PlatformUtil::skipSplashScreenRegistered =
    engine::AppLaunch::AddBeforeSplashScreen(&PlatformUtil::SkipSplashScreen);
