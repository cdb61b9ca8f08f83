#include "tests/support/AssetPump.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/Dispatcher.h"

#include <thread>

namespace testsupport {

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

} // namespace testsupport
