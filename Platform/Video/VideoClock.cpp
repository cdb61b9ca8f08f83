/*
 * Keeps references to the players and, once per animation phase, drops those that are gone and
 * steps the others by the unscaled frame time.
 */
#include "Platform/Video/VideoClock.h"

#include "Platform/Engine/World.h"
#include "Platform/Video/VideoPlayer.h"

namespace video {

VideoClock& VideoClock::Instance() {
    static VideoClock instance;
    return instance;
}

VideoClock::VideoClock() {
    // Capturing this is sound because the one instance is a static that is never replaced.
    engine::World::AddPhaseHook(engine::FramePhase::Animation,
                                [this](float, float unscaledDt) { Advance(unscaledDt); });
}

void VideoClock::Register(VideoPlayer& player) {
    players.emplace_back(&player);
}

void VideoClock::Advance(float unscaledDt) {
    std::erase_if(players, [](const engine::Ref<VideoPlayer>& player) { return !player; });
    // A copy: handlers may create or destroy players while the step runs.
    const std::vector<engine::Ref<VideoPlayer>> stepping = players;
    for (const engine::Ref<VideoPlayer>& player : stepping) {
        // Tested again because an earlier player's handler may have destroyed this one during the
        // loop.
        if (player) {
            player->Advance(unscaledDt);
        }
    }
}

} // namespace video
