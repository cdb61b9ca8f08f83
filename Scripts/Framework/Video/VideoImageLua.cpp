/*
 * Exposes video image creation to Lua with two, three or four arguments, plus the player as a
 * property. Each form ends in Create, which turns the optional script functions into native
 * callbacks and refuses a null holder.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Function.h"
#include "Scripts/Framework/Video/VideoImage.h"
#include "Scripts/Framework/Video/VideoLua.h"
#include "Scripts/Framework/Video/VideoTexts.h"

#include <optional>

namespace {

VideoImage::Callback CallbackOf(const std::optional<lua::Function>& function) {
    // An omitted function must become an empty callback, not a lambda that does nothing:
    // VideoImage loops the video when its end callback is empty.
    if (!function) {
        return nullptr;
    }
    // The lambda keeps its own copy of the function, as it runs after the arguments of the call
    // are gone.
    return [held = *function](video::VideoPlayer& player) { held.Call(&player); };
}

VideoImage* Create(ui::GGraph* holder, const std::string& videoName,
                   const std::optional<lua::Function>& onEnd,
                   const std::optional<lua::Function>& onPrepared) {
    // No object is created; the script gets null back.
    if (holder == nullptr) {
        return nullptr;
    }
    return VideoImage::CreateImage(*holder, videoName, CallbackOf(onEnd), CallbackOf(onPrepared));
}

} // namespace

void BindVideoImage(lua::Environment& environment) {
    using V = VideoImage;
    using OptionalFunction = std::optional<lua::Function>;
    // The callbacks may be left out from the end.
    lua::Class<V, engine::Component>(environment.State(), video_texts::kLuaVideoImage)
        .Static("CreateImage",
                [](ui::GGraph* holder, const std::string& videoName) {
                    return Create(holder, videoName, std::nullopt, std::nullopt);
                })
        .Static("CreateImage",
                [](ui::GGraph* holder, const std::string& videoName, const OptionalFunction& onEnd) {
                    return Create(holder, videoName, onEnd, std::nullopt);
                })
        .Static("CreateImage", &Create)
        .Property("videoPlayer", &V::GetVideoPlayer);
}
