/*
 * Exposes the sound manager to Lua, with the instance lookup, playback calls, mutes, volumes and
 * the script hook. Assigning PlaySoundInLua wraps the Lua function in a LuaSoundHook, which the
 * manager then holds as an ordinary C++ callback. Reading the property turns that callback back
 * into a script function.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/Sound/SoundLua.h"
#include "Scripts/Framework/Sound/SoundLuaCallbacks.h"
#include "Scripts/Framework/Sound/SoundManager.h"
#include "Scripts/Framework/Sound/SoundTexts.h"

namespace {

constexpr const char* kPlaySoundDoc =
    "Plays a sound; the instance id, or 0 when nothing plays (an unknown name is logged as an error).";

} // namespace

void BindSoundManager(lua::Environment& environment) {
    using M = SoundManager;
    // SetSoundMute is overloaded, so the casts select the per-instance form for the method and the
    // channel-wide form for the SoundMute property.
    lua::Class<M, engine::Component>(environment.State(), sound_texts::kLuaSoundManager)
        .Static("Instance", [] { return M::Instance(); })
        .Method("PlaySound", &M::PlaySound)
        .Doc(kPlaySoundDoc, {"param"})
        .Method("PlaySoundById", &M::PlaySoundById)
        .Method("StopSound", &M::StopSound)
        .Method("StopAllSound", &M::StopAllSound)
        .Method("SetSoundMute", static_cast<void (M::*)(int32_t, bool)>(&M::SetSoundMute))
        .Property("MusicMute", &M::GetMusicMute, &M::SetMusicMute)
        .Property("SoundMute", &M::GetSoundMute, static_cast<void (M::*)(bool)>(&M::SetSoundMute))
        .Property("Sound3DMute", &M::GetSound3DMute, &M::SetSound3DMute)
        .Property("MusicVolume", &M::GetMusicVolume, &M::SetMusicVolume)
        .Property("SoundVolume", &M::GetSoundVolume, &M::SetSoundVolume)
        .Property(
            "PlaySoundInLua",
            [](const M& manager) { return ScriptFunctionOf<LuaSoundHook>(manager.PlaySoundInLua); },
            [](M& manager, const std::optional<lua::Function>& function) {
                // Assigning no function stores an empty hook, which SoundPlayer tests for before
                // it plays.
                manager.PlaySoundInLua =
                    function ? M::PlaySoundHook(LuaSoundHook{*function}) : M::PlaySoundHook();
            });
}
