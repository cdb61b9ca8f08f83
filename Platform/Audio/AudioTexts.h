/*
 * Keeps the audio code's log formats and the names that object templates use for its components
 * and fields. RegisterAudioComponents passes the names on, so changing one changes what a template
 * has to say.
 */
#pragma once

#include <string_view>

namespace audio::texts {

// The placeholder takes the name of the scene object.
inline constexpr std::string_view CannotPlayDisabled = "Can not play a disabled audio source ('{}')";
// Takes the object's name first and then the rejected index, in the order CheckIndex passes them.
inline constexpr std::string_view ParentConstraintBadIndex =
    "ParentConstraint on '{}': no source at index {}";

// Component type names in object templates.
inline constexpr std::string_view AudioSourceType = "AudioSource";
inline constexpr std::string_view AudioListenerType = "AudioListener";
inline constexpr std::string_view ParentConstraintType = "ParentConstraint";

// Template field names.
inline constexpr std::string_view FieldClip = "clip";
inline constexpr std::string_view FieldLoop = "loop";
inline constexpr std::string_view FieldVolume = "volume";
inline constexpr std::string_view FieldMute = "mute";
inline constexpr std::string_view FieldPitch = "pitch";
inline constexpr std::string_view FieldSpatialBlend = "spatialBlend";
inline constexpr std::string_view FieldRolloffMode = "rolloffMode";
inline constexpr std::string_view FieldMinDistance = "minDistance";
inline constexpr std::string_view FieldMaxDistance = "maxDistance";
inline constexpr std::string_view FieldConstraintActive = "constraintActive";

} // namespace audio::texts
