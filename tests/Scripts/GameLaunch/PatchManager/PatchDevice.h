#pragma once

#include "Platform/Java/NativeBridgeFake.h"
#include "Scripts/GameLaunch/AppConfig.h"
#include "Scripts/GameLaunch/PatchManager/UpdateEvent.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace patchtest {

// One simulated device: its preferences, its asset package in host mode over a built-in folder
// and a sandbox, the Java side, the app configuration and the patch manager with an event log.
class PatchDevice {
public:
    PatchDevice(const std::filesystem::path& builtin, const std::filesystem::path& sandbox,
                const std::filesystem::path& preferences);
    ~PatchDevice();

    // (Re)creates the package in host mode, as a launch does; false when it failed to start.
    bool StartPackage();
    std::string ResVersion() const;
    std::filesystem::path PackageSandbox() const;

    // Runs frames until pred holds or the time is up.
    static bool RunUntil(const std::function<bool()>& pred,
                         std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Runs frames until an event that ends the flow; returns it (none on time-out).
    std::optional<UpdateEvent> RunToEnd(std::chrono::milliseconds limit = std::chrono::seconds(20));
    static bool IsFinal(UpdateEvent event);

    AppConfig config;
    std::vector<std::string> events;
    std::unique_ptr<java::NativeBridgeFake> bridge;

private:
    std::filesystem::path builtin;
    std::filesystem::path sandbox;
};

std::optional<UpdateEvent> EventNamed(const std::string& name);

} // namespace patchtest
