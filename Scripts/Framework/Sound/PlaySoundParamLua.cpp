/*
 * Lets Lua scripts construct a play request and fill it in field by field. Plain values bind
 * directly to the struct's members. The completion callback and the followed transform use getter
 * and setter pairs instead, because std::function and engine::Ref have to be converted to and from
 * what a script holds.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/Sound/PlaySoundParam.h"
#include "Scripts/Framework/Sound/SoundLua.h"
#include "Scripts/Framework/Sound/SoundLuaCallbacks.h"
#include "Scripts/Framework/Sound/SoundTexts.h"

void BindPlaySoundParam(lua::Environment& environment) {
    using P = PlaySoundParam;
    lua::Class<P>(environment.State(), sound_texts::kLuaPlaySoundParam)
        .Constructor<>()
        .Field("instanceId", &P::instanceId)
        .Field("id", &P::id)
        .Field("name", &P::name)
        .Field("isMusic", &P::isMusic)
        .Field("loop", &P::loop)
        .Field("delay", &P::delay)
        .Field("fadeIn", &P::fadeIn)
        .Field("fadeOut", &P::fadeOut)
        .Field("offset", &P::offset)
        .Field("volume", &P::volume)
        .Property(
            "onMusicComplete",
            [](const P& param) { return ScriptFunctionOf<LuaSoundComplete>(param.onMusicComplete); },
            [](P& param, const std::optional<lua::Function>& function) {
                // Wrapping the function in LuaSoundComplete lets the getter recover it by that
                // type. Setting no function leaves an empty callback, which StopSoundInfo skips.
                param.onMusicComplete =
                    function ? std::function<void()>(LuaSoundComplete{*function}) : std::function<void()>();
            })
        .Field("isSync", &P::isSync)
        .Field("is3D", &P::is3D)
        .Field("minDist", &P::minDist)
        .Field("maxDist", &P::maxDist)
        .Field("position", &P::position)
        .Property(
            "followTrans", [](const P& param) { return param.followTrans.Get(); },
            [](P& param, engine::Transform* transform) { param.followTrans = transform; })
        .Field("maxNum", &P::maxNum)
        .Field("pitch", &P::pitch);
}
