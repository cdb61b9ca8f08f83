/*
 * Runs asynchronous asset operations to their end on the calling thread: the pump loop does the
 * per-frame work they wait for, and the package starter uses it to wait for initialization.
 */
#include "tests/support/AssetPump.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/Dispatcher.h"

#include <thread>

namespace testsupport {

// `done` is asked before the clock, so work that finishes in the last round still counts, and even
// a zero limit gets one check.
bool PumpAssets(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine::Dispatcher::Drain();
        assets::AssetSystem::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

assets::ResourcePackage* StartSimulatedPackage(const std::string& packageName, std::string& error) {
    const auto manifest = assets::AssetSystem::SimulateBuild(packageName, error);
    if (!manifest) {
        return nullptr;
    }
    assets::ResourcePackage* package = assets::AssetSystem::CreatePackage(packageName);
    if (package == nullptr) {
        error = "package " + packageName + " not created";
        return nullptr;
    }
    assets::InitializeParameters parameters;
    parameters.simulatedManifestPath = *manifest;
    const auto operation = package->InitializeAsync(std::move(parameters));
    // The order of the two tests matters: the status is read only once the pump reports the
    // operation as done.
    if (!PumpAssets([&] { return operation->IsDone(); }, std::chrono::seconds(10)) ||
        operation->Status() != assets::OperationStatus::Succeed) {
        error = operation->Error();
        return nullptr;
    }
    return package;
}

} // namespace testsupport
