/*
 * Tells the template system which audio components exist and which of their properties a template
 * can name. Each field pairs a text name with a getter and a setter of the component.
 */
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
    // The setters are the ordinary ones, so their rules hold for values written through these
    // fields: a volume of 1.5 is stored as 1.
    ComponentType<S>(std::string(texts::AudioSourceType))
        .Field(std::string(texts::FieldClip), &S::GetClip, &S::SetClip)
        .Field(std::string(texts::FieldLoop), &S::GetLoop, &S::SetLoop)
        .Field(std::string(texts::FieldVolume), &S::GetVolume, &S::SetVolume)
        .Field(std::string(texts::FieldMute), &S::GetMute, &S::SetMute)
        .Field(std::string(texts::FieldPitch), &S::GetPitch, &S::SetPitch)
        .Field(std::string(texts::FieldSpatialBlend), &S::GetSpatialBlend, &S::SetSpatialBlend)
        .Field(std::string(texts::FieldRolloffMode), &S::GetRolloffMode, &S::SetRolloffMode)
        .Field(std::string(texts::FieldMinDistance), &S::GetMinDistance, &S::SetMinDistance)
        .Field(std::string(texts::FieldMaxDistance), &S::GetMaxDistance, &S::SetMaxDistance);
    ComponentType<AudioListener>(std::string(texts::AudioListenerType));
    // Only the active flag is a field here. The list of sources is not registered and is filled
    // through AddSource.
    ComponentType<ParentConstraint>(std::string(texts::ParentConstraintType))
        .Field(std::string(texts::FieldConstraintActive), &ParentConstraint::GetConstraintActive,
               &ParentConstraint::SetConstraintActive);
}

} // namespace audio
