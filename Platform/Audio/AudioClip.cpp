/*
 * Builds a clip, raising a negative length to 0 and storing the load state.
 */
#include "Platform/Audio/AudioClip.h"

#include <algorithm>

namespace audio {

AudioClip::AudioClip(std::string name, float lengthSeconds, AudioDataLoadState loadState)
    : engine::Object(std::move(name)), length(std::max(lengthSeconds, 0.0f)), loadState(loadState) {}

} // namespace audio
