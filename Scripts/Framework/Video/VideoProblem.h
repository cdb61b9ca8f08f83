#pragma once

#include "Platform/Engine/Routine.h"
#include "Platform/Video/VideoPlayer.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"

#include <cstdint>
#include <unordered_map>

// Works around a display fault of video playback on the target phones: when a video starts,
// reaches its end or stops, and once a second while one is watched, the screen resolution goes one
// pixel lower for a few frames and then back. Main thread only.
class VideoProblem : public ComponentSingleton<VideoProblem> {
public:
    // Nudges on the player's start and loop point, then watches it.
    void OnVideoCreate(video::VideoPlayer& player);
    // (Re)starts the player's watch; never more than one per player.
    void OnVideoPlay(video::VideoPlayer& player);
    // One nudge, and the player's watch ends.
    void OnVideoStop(video::VideoPlayer& player);
    // The screen size the nudge uses; until one is stored, nudges do nothing.
    void InitializeResolution(int width, int height);

private:
    engine::Routine ResolutionNudgeRoutine();
    engine::Routine VideoWatchRoutine(engine::Ref<video::VideoPlayer> player, uint32_t playerId);
    void StartNudge();

    int width = 0;
    int height = 0;
    // Player instance id -> its watch routine.
    std::unordered_map<uint32_t, engine::RoutineId> watches;
};
