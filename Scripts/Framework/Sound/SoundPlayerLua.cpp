/*
 * Makes SoundPlayer scriptable from Lua.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/Sound/SoundLua.h"
#include "Scripts/Framework/Sound/SoundPlayer.h"
#include "Scripts/Framework/Sound/SoundTexts.h"

void BindSoundPlayer(lua::Environment& environment) {
    using S = SoundPlayer;
    // Mute goes through SetMute, so assigning true also stops the kept sounds; a changed SoundId
    // is next read when the component is enabled.
    lua::Class<S, engine::Component>(environment.State(), sound_texts::kLuaSoundPlayer)
        .Method("PlaySound", &S::PlaySound)
        .Method("StopAllSound", &S::StopAllSound)
        .Property("Mute", &S::GetMute, &S::SetMute)
        .Field("SoundId", &S::SoundId)
        .Field("IsFollow", &S::IsFollow);
}
