#pragma once

#include "Platform/Engine/Ref.h"

#include <vector>

namespace video {

class VideoPlayer;

// Steps every video player. Video plays in real time, so the clock takes the unscaled frame time.
// The world runs it in its animation phase (the hook is registered when the clock is first used), so
// routines started by the players' events can wait for the same frame's end.
class VideoClock {
public:
    static VideoClock& Instance();

    void Register(VideoPlayer& player);
    // Players created by an event handler take their first step next time.
    void Advance(float unscaledDt);

private:
    VideoClock();

    std::vector<engine::Ref<VideoPlayer>> players;
};

} // namespace video
