#pragma once

namespace animation_helper_texts {

// Template component and state behaviour types.
inline constexpr const char* kAnimationOffset = "AnimationOffset";
inline constexpr const char* kChangeRandomAnimation = "ChangeRandomAnimation";
inline constexpr const char* kSyncAnimator = "SyncAnimator";
inline constexpr const char* kAnimEventListener = "AnimEventListener";

// Fields, as the scenes and controller documents name them.
inline constexpr const char* kOffset = "Offset";
inline constexpr const char* kAnimationsList = "AnimationsList";
inline constexpr const char* kDelayRound = "DelayRound";
inline constexpr const char* kTransitionDuration = "TransitionDuration";
inline constexpr const char* kName = "Name";
inline constexpr const char* kProbability = "Probability";
inline constexpr const char* kSourceAnimator = "SourceAnimator";
inline constexpr const char* kTargetAnimator = "TargetAnimator";

// The skeletal key event delivered as an integer message (by its own name) instead of to the
// scripts, and the text the scripts receive when any skeletal animation ends.
inline constexpr const char* kMessageEvent = "SendMessage";
inline constexpr const char* kTrackEndEvent = "AnimEnd";

inline constexpr const char* kBadBehaviourFields = "[ChangeRandomAnimation] ignoring malformed fields: {}";

// Lua face.
inline constexpr const char* kListenerClass = "AnimEventListener";

} // namespace animation_helper_texts
