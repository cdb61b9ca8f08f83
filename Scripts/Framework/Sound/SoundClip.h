#pragma once

#include "Platform/Assets/Handles.h"
#include "Platform/Audio/AudioClip.h"

#include <memory>
#include <string>

// The asset system hands over a clip's metadata; the audio source plays a clip made from it with
// the same name and length. Null when the handle holds no audio clip.
std::shared_ptr<audio::AudioClip> MakePlayableClip(const assets::AssetHandle& handle);

// A load of the clip at location from the default package: asynchronous unless sync is asked and
// the location needs no download first. Null when there is no default package.
std::shared_ptr<assets::AssetHandle> LoadSoundClip(const std::string& location, bool sync);
