/*
 * Exposes the public static functions of PlatformUtil to Lua as one class, so scripts call
 * straight into the C++ code with no state in between.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Platform/PlatformLua.h"
#include "Scripts/Common/Platform/PlatformUtil.h"

void BindPlatformUtil(lua::Environment& environment) {
    using P = PlatformUtil;
    // The strings are the names scripts use, so renaming a C++ function must leave its string
    // alone. The splash screen hook is private and stays unbound.
    lua::Class<P>(environment.State(), "PlatformUtil")
        .Constructor<>()
        .Static("GetDeviceId", &P::GetDeviceId)
        .Static("GetCountryCode", &P::GetCountryCode)
        .Static("GetSystemLanguage", &P::GetSystemLanguage)
        .Static("GetSystemLanguageName", &P::GetSystemLanguageName)
        .Static("HasEnoughSpace", &P::HasEnoughSpace)
        .Static("HasPermission", &P::HasPermission)
        .Static("RequestPermission", &P::RequestPermission)
        .Static("OpenNotificationSettings", &P::OpenNotificationSettings)
        .Static("StoreReview", &P::StoreReview)
        .Static("CheckiOSNotification", &P::CheckiOSNotification)
        .Static("IsHighFPSSupported", &P::IsHighFPSSupported);
}
