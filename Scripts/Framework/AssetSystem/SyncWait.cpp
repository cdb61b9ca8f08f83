/*
 * Blocks the caller while it pumps the asset system and the main-thread dispatcher by hand, so
 * that an asynchronous operation can finish within one call.
 */
#include "Scripts/Framework/AssetSystem/SyncWait.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/Dispatcher.h"

#include <thread>

namespace {

// Between passes that did not finish: lets worker threads (web transfers) make progress.
constexpr std::chrono::milliseconds PassPause{1};

} // namespace

bool RunUntilDone(const engine::AsyncOperation& operation, std::chrono::milliseconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    for (;;) {
        assets::AssetSystem::Update();
        engine::Dispatcher::Drain();
        // Tested before the deadline, so even a zero budget gets one full pass.
        if (operation.IsDone()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(PassPause);
    }
}
