#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

// One handler per answer, each given the permission name.
struct PermissionCallbacks {
    std::function<void(const std::string&)> granted;
    std::function<void(const std::string&)> denied;
    std::function<void(const std::string&)> deniedForGood;
};

// Runtime permissions of the phone. A request waits for the user (the test) to answer; the
// answer's handler runs on the main thread on the next frame. A permission denied for good, or
// already granted, is answered so again on the next frame without asking. Thread-safe.
class Permissions {
public:
    static bool Has(std::string_view permission);
    static void Request(std::string permission, PermissionCallbacks callbacks);

    // Test side.
    static void Grant(std::string permission);
    static void Revoke(std::string_view permission);
    // Names of the requests still waiting, in request order.
    static std::vector<std::string> Pending();
    // The user's choice for every waiting request of this permission; returns how many it
    // answered. The granted state changes at once, the handlers run on the next frame.
    static size_t Answer(std::string_view permission, PermissionAnswer answer);
    static void Reset();
};

} // namespace sdk
