#pragma once

namespace audio {

// Registers the audio components for object templates, with their fields (see docs/formats.md).
void RegisterAudioComponents();

} // namespace audio
