#pragma once

#include "Platform/Engine/Object.h"

#include <string>

namespace audio {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// Sound data as the asset system hands it over: a name, a length and whether its samples are loaded.
// The headless build keeps no samples.
class AudioClip : public engine::Object {
public:
    AudioClip(std::string name, float lengthSeconds,
              AudioDataLoadState loadState = AudioDataLoadState::Loaded);

    float GetLength() const { return length; }
    AudioDataLoadState GetLoadState() const { return loadState; }
    void SetLoadState(AudioDataLoadState value) { loadState = value; }

private:
    float length;
    AudioDataLoadState loadState;
};

} // namespace audio
