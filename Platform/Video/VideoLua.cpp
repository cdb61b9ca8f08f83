/*
 * Gives scripts the player as a class based on Component, with url and isLooping writable and
 * isPlaying read-only.
 */
#include "Platform/Video/VideoLua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Video/VideoPlayer.h"

namespace video {
namespace {

constexpr const char* kVideoPlayer = "VideoPlayer";

} // namespace

void BindVideo(lua::Environment& environment) {
    using P = VideoPlayer;
    // A script's write to url goes through SetUrl, so a different url also stops playback.
    lua::Class<P, engine::Component>(environment.State(), kVideoPlayer)
        .Property("url", &P::GetUrl, &P::SetUrl)
        .Property("isLooping", &P::GetIsLooping, &P::SetIsLooping)
        .Property("isPlaying", &P::IsPlaying)
        .Method("Play", &P::Play)
        .Method("Stop", &P::Stop);
}

} // namespace video
