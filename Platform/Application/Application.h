#pragma once

#include <string>

namespace engine {

// How the device reaches the internet, as the platform reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Running facts of the app that AppInfo does not carry: settable data, set by tests and the platform.
class Application {
public:
    static NetworkReachability GetInternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    // Identifies one build of the app; a new install of another build gives another text.
    static std::string GetBuildGUID();
    static void SetBuildGUID(std::string guid);
    static void Reset();
};

} // namespace engine
