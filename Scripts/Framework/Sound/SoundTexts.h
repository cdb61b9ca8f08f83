#pragma once

#include <string_view>

namespace sound_texts {

// The child object that carries one pooled sound.
inline constexpr std::string_view kEntryObjectName = "SoundInfo";
// Placeholder: the failure's message.
inline constexpr std::string_view kCompleteCallbackFailed = "SoundManager: onMusicComplete failed: {0}";
inline constexpr std::string_view kPlayHookFailed = "SoundManager: PlaySoundInLua failed: {0}";
inline constexpr std::string_view kUnknownFailure = "unknown exception";
// Placeholder: the asset location the scripts asked for.
inline constexpr std::string_view kUnknownClip = "SoundManager: the content has no sound named {0}";

// Serialized field names of SoundPlayer.
inline constexpr std::string_view kFieldSoundId = "SoundId";
inline constexpr std::string_view kFieldIsFollow = "IsFollow";

// Lua-facing names.
inline constexpr const char* kLuaSoundManager = "SoundManager";
inline constexpr const char* kLuaPlaySoundParam = "PlaySoundParam";
inline constexpr const char* kLuaSoundPlayer = "SoundPlayer";

} // namespace sound_texts
