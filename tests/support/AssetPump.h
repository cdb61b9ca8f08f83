#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace assets {
class ResourcePackage;
}

namespace testsupport {

// Drains the main-thread queue and updates the asset system until `done` or `limit` passed; true when done.
bool PumpAssets(const std::function<bool()>& done, std::chrono::milliseconds limit);

// Builds the simulated manifest of the package's source folder (below the simulation root), then creates
// and initializes the package in editor simulation; null, with the reason, when a step fails.
assets::ResourcePackage* StartSimulatedPackage(const std::string& packageName, std::string& error);

} // namespace testsupport
