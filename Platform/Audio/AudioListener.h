#pragma once

#include "Platform/Engine/Component.h"

namespace audio {

// Marks the object that hears 3D sound. The headless mixer computes no attenuation, so the listener
// carries no state; client code finds and places it like any other component.
class AudioListener : public engine::Component {};

} // namespace audio
