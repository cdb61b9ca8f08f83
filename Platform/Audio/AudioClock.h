#pragma once

#include "Platform/Engine/Ref.h"

#include <vector>

namespace audio {

class AudioSource;

// Moves every audio source's playback clock. Audio plays in real time, so the clock takes the
// unscaled frame time: a time scale of 0 does not hold sounds. The world runs it in its animation
// phase (the hook is registered when the clock is first used).
class AudioClock {
public:
    static AudioClock& Instance();

    void Register(AudioSource& source);
    void Advance(float unscaledDt);

private:
    AudioClock();

    std::vector<engine::Ref<AudioSource>> sources;
};

} // namespace audio
