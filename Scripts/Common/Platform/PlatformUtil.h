#pragma once

#include <cstdint>
#include <string>

// Small platform queries and actions for the scripts and the patch manager. NativeBridge
// failures reach the caller once the Java handles are released.
class PlatformUtil {
public:
    PlatformUtil() = default;

    // The analytics SDK's device id, or the platform's unique identifier when that is absent or empty.
    static std::string GetDeviceId();
    // The region part of the current culture name; empty when the name is empty or has none.
    static std::string GetCountryCode();
    static int32_t GetSystemLanguage();
    static std::string GetSystemLanguageName();
    // True only when sizeNeeded is strictly below the free bytes NativeBridge reports.
    static bool HasEnoughSpace(int64_t sizeNeeded);
    static bool HasPermission(const std::string& permission);
    // Asks the user unless already granted; the outcome reaches the scripts through the
    // receiver's permission events (both kinds of denial as one).
    static void RequestPermission(const std::string& permission);
    static void OpenNotificationSettings();
    // The outcome arrives as the receiver's OnStoreReviewed.
    static void StoreReview();
    static void CheckiOSNotification() {}
    static bool IsHighFPSSupported() { return false; }

private:
    // Run by the platform when the app launches, before the splash screen shows: a worker stops the
    // splash screen at once, without a fade.
    static void SkipSplashScreen();
    static const bool skipSplashScreenRegistered;
};
