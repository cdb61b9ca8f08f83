#pragma once

#include <string_view>

// Fixed texts of the battle formation scene: child names, animation states, type and field names.
namespace battle_texts {

// Children of a slot (the two hint children sit under the hint).
inline constexpr std::string_view kSlotIcon = "SlotIcon";
inline constexpr std::string_view kHint = "Hint";
inline constexpr std::string_view kHintTaken = "Taken";
inline constexpr std::string_view kHintFree = "Free";
inline constexpr std::string_view kLockIcon = "LockIcon";

// The vehicle's animation states.
inline constexpr std::string_view kMoveState = "Move";
inline constexpr std::string_view kIdleState = "Idle";

inline constexpr std::string_view kBattleTroop = "BattleTroop";
inline constexpr std::string_view kBattleTroopSelector = "BattleTroopSelector";
inline constexpr std::string_view kBattleCameraController = "BattleCameraController";
inline constexpr std::string_view kBusMove = "BusMove";
inline constexpr std::string_view kLineController = "LineController";

inline constexpr std::string_view kFieldOverlapMask = "OverlapMask";
inline constexpr std::string_view kFieldIsDraggable = "IsDraggable";
inline constexpr std::string_view kFieldTroopMask = "BattleTroop";
inline constexpr std::string_view kFieldGroundMask = "Ground";
inline constexpr std::string_view kFieldPitchSpeed = "PitchSpeed";
inline constexpr std::string_view kFieldPitchRange = "PitchRange";
inline constexpr std::string_view kFieldSpeed = "speed";

} // namespace battle_texts
