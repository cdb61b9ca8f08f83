/*
 * Nudges the screen resolution around video playback, driven by player events and by a watch
 * routine for each player. OnVideoCreate subscribes to the events and starts the watch, and
 * OnVideoStop ends it. The watches map links a player's instance id to its routine, so that a
 * restart or stop finds the right one.
 */
#include "Scripts/Framework/Video/VideoProblem.h"

#include "Platform/Render/Screen.h"

namespace {

constexpr float kWatchIntervalSeconds = 1.0f;
// Frame ends between lowering the resolution and setting it back.
constexpr int kNudgeFrameEnds = 5;

} // namespace

void VideoProblem::OnVideoCreate(video::VideoPlayer& player) {
    // The handlers hold a Ref rather than this, as the player may outlive this component.
    const engine::Ref<VideoProblem> self(this);
    player.started.Add([self](video::VideoPlayer&) {
        if (self) {
            self->StartNudge();
        }
    });
    player.loopPointReached.Add([self](video::VideoPlayer&) {
        if (self) {
            self->StartNudge();
        }
    });
    OnVideoPlay(player);
}

void VideoProblem::OnVideoPlay(video::VideoPlayer& player) {
    const uint32_t playerId = player.GetInstanceID();
    if (const auto found = watches.find(playerId); found != watches.end()) {
        StopRoutine(found->second);
        watches.erase(found);
    }
    const engine::RoutineId routine = StartRoutine(VideoWatchRoutine(&player, playerId));
    if (routine != 0) {
        watches[playerId] = routine;
    }
}

void VideoProblem::OnVideoStop(video::VideoPlayer& player) {
    // Runs as a routine of its own, so stopping the watch below does not cut it short.
    StartNudge();
    if (const auto found = watches.find(player.GetInstanceID()); found != watches.end()) {
        StopRoutine(found->second);
        watches.erase(found);
    }
}

void VideoProblem::InitializeResolution(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
}

void VideoProblem::StartNudge() {
    StartRoutine(ResolutionNudgeRoutine());
}

engine::Routine VideoProblem::ResolutionNudgeRoutine() {
    // Without a stored size the nudge would ask for 0 x -1.
    if (width <= 0 || height <= 0) {
        co_return;
    }
    co_await engine::EndOfFrame();
    // A stored 1080 x 1920 becomes 1080 x 1919 here and goes back to 1920 five frame ends later.
    render::Screen::SetResolution(width, height - 1, true);
    for (int i = 0; i < kNudgeFrameEnds; ++i) {
        co_await engine::EndOfFrame();
    }
    render::Screen::SetResolution(width, height, true);
}

engine::Routine VideoProblem::VideoWatchRoutine(engine::Ref<video::VideoPlayer> player, uint32_t playerId) {
    while (true) {
        // The next wait starts after the nudge is done, so with a stored size the period is one
        // second plus six frame ends.
        co_await engine::Seconds(kWatchIntervalSeconds);
        if (!player) {
            break;
        }
        co_await ResolutionNudgeRoutine();
    }
    // The player is gone by now, hence the id passed in beside it.
    watches.erase(playerId);
}
