/*
 * Holds the strings shared by the skeletal sources: JSON keys, message patterns, template field
 * names and Lua class names. The parser, the component registration and the Lua binding take them
 * from here, so changing a value changes the documents, templates or scripts that are accepted.
 */
#pragma once

namespace skeletal::texts {

// Skeleton data documents (see docs/formats.md).
inline constexpr const char* kAnimations = "animations";
inline constexpr const char* kEvents = "events";
inline constexpr const char* kName = "name";
inline constexpr const char* kDuration = "duration";
inline constexpr const char* kKeys = "keys";
inline constexpr const char* kTime = "time";
// Inside a key, the name of an entry in the document's events list.
inline constexpr const char* kEvent = "event";
inline constexpr const char* kInt = "int";
inline constexpr const char* kFloat = "float";
inline constexpr const char* kString = "string";

inline constexpr const char* kNotAnObject = "a skeleton data document is a JSON object";
// The parser fills in the entry's zero-based position, then the reason, as in: animation 2: the
// duration must be a finite number of 0 or more.
inline constexpr const char* kBadAnimation = "animation {}: {}";
inline constexpr const char* kBadEvent = "event {}: {}";
inline constexpr const char* kUnknownEvent = "a key names the unknown event {}";
inline constexpr const char* kBadDuration = "the duration must be a finite number of 0 or more";
inline constexpr const char* kBadKeyTime = "a key time must lie between 0 and the duration";
inline constexpr const char* kDuplicate = "the name {} is given twice";
inline constexpr const char* kTooMany = "more than {} entries";
inline constexpr const char* kUnknownAnimation = "[Skeletal] {}: no animation {}";
inline constexpr const char* kBadTrack = "[Skeletal] track {} is outside 0..{}";
inline constexpr const char* kQueueFull = "[Skeletal] track {} already queues {} animations";

// Template fields of SkeletonAnimation.
inline constexpr const char* kFieldSkeletonData = "skeletonData";
inline constexpr const char* kFieldLoop = "loop";
inline constexpr const char* kFieldTimeScale = "timeScale";
inline constexpr const char* kFieldAnimationName = "AnimationName";

// Lua face.
inline constexpr const char* kSkeletonDataClass = "SkeletonData";
inline constexpr const char* kEventDataClass = "EventData";
inline constexpr const char* kEventClass = "SkeletonEvent";
inline constexpr const char* kTrackEntryClass = "TrackEntry";
inline constexpr const char* kStateClass = "AnimationState";
// Serves both as the registered component type and as the Lua class, so both names change
// together.
inline constexpr const char* kSkeletonAnimationClass = "SkeletonAnimation";

} // namespace skeletal::texts
