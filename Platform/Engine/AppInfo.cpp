/*
 * Keeps one shared record each for app, screen and device. Reset assigns defaults into the same
 * object, so references from Current stay valid.
 */
#include "Platform/Engine/AppInfo.h"

namespace engine {

AppInfo& AppInfo::Current() {
    static AppInfo info;
    return info;
}

void AppInfo::Reset() {
    Current() = AppInfo{};
}

ScreenInfo& ScreenInfo::Current() {
    static ScreenInfo info;
    return info;
}

void ScreenInfo::Reset() {
    Current() = ScreenInfo{};
}

DeviceInfo& DeviceInfo::Current() {
    static DeviceInfo info;
    return info;
}

void DeviceInfo::Reset() {
    Current() = DeviceInfo{};
}

} // namespace engine
