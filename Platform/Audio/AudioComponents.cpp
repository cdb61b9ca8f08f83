#include "Platform/Audio/AudioComponents.h"

#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioTexts.h"
#include "Platform/Audio/ParentConstraint.h"
#include "Platform/Engine/ComponentType.h"

#include <string>

namespace audio {

void RegisterAudioComponents() {
    using engine::ComponentType;
    using S = AudioSource;
    ComponentType<S>(std::string(texts::AudioSourceType))
        .Field("clip", &S::GetClip, &S::SetClip)
        .Field("loop", &S::GetLoop, &S::SetLoop)
        .Field("volume", &S::GetVolume, &S::SetVolume)
        .Field("mute", &S::GetMute, &S::SetMute)
        .Field("pitch", &S::GetPitch, &S::SetPitch)
        .Field("spatialBlend", &S::GetSpatialBlend, &S::SetSpatialBlend)
        .Field("rolloffMode", &S::GetRolloffMode, &S::SetRolloffMode)
        .Field("minDistance", &S::GetMinDistance, &S::SetMinDistance)
        .Field("maxDistance", &S::GetMaxDistance, &S::SetMaxDistance);
    ComponentType<AudioListener>(std::string(texts::AudioListenerType));
    ComponentType<ParentConstraint>(std::string(texts::ParentConstraintType))
        .Field("constraintActive", &ParentConstraint::GetConstraintActive,
               &ParentConstraint::SetConstraintActive);
}

} // namespace audio
