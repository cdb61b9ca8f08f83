/*
 * Keeps the timeline's document keys, component field names and message formats in one place. The
 * keys are used for lookup and must match the documents letter for letter, and the reference table
 * uses one key for both reading and writing.
 */
#pragma once

namespace timeline::texts {

// Timeline documents (see docs/formats.md).
inline constexpr const char* kTracks = "tracks";
inline constexpr const char* kClips = "clips";
inline constexpr const char* kType = "type";
inline constexpr const char* kName = "name";
inline constexpr const char* kStart = "start";
inline constexpr const char* kDuration = "duration";
inline constexpr const char* kFields = "fields";

// Director template component and fields.
inline constexpr const char* kDirectorComponent = "PlayableDirector";
inline constexpr const char* kPlayableAsset = "playableAsset";
inline constexpr const char* kWrapMode = "wrapMode";
inline constexpr const char* kReferences = "references";

inline constexpr const char* kNotAnObject = "a timeline is a JSON object";
inline constexpr const char* kTooManyTracks = "more than {} tracks";
// The formats go through fmt::runtime, so the compiler does not check them: placeholders must
// agree in number and order with the arguments at each use.
inline constexpr const char* kTooManyClips = "track {}: more than {} clips";
inline constexpr const char* kTooManyClipsInAll = "more than {} clips in all";
inline constexpr const char* kBadTrack = "track {}: {}";
inline constexpr const char* kBadClip = "track {}, clip {}: {}";
inline constexpr const char* kUnknownTrack = "track type {} is not registered";
inline constexpr const char* kBadTime = "start and duration are finite numbers >= 0 with a finite sum";
inline constexpr const char* kBadField = "field {}: {}";
inline constexpr const char* kBadReferences = "references is an object of texts (name to object path)";
// Takes the scene object's name, then the error text; a refused reference table is reported with
// it too.
inline constexpr const char* kBehaviourFailed = "[PlayableDirector] {}: {}";

} // namespace timeline::texts
