/*
 * Makes the blur manager's singleton and its window calls available to Lua scripts. Scripts get
 * the manager through the static instance getter and then call its methods on it.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/UIBlur/UIBlurLua.h"
#include "Scripts/UIBlur/UIBlurManager.h"
#include "Scripts/UIBlur/UIBlurTexts.h"

void BindUIBlurManager(lua::Environment& environment) {
    namespace texts = ui_blur_texts;
    using M = UIBlurManager;
    // MakeFullScreen is static in C++, so it is wrapped in a lambda that takes and ignores the
    // manager; scripts can then call it on the instance like the other methods.
    lua::Class<M, engine::Component>(environment.State(), texts::kLuaUIBlurManager)
        .Static(texts::kLuaInstance, [] { return M::Instance(); })
        .Method(texts::kLuaAddWindow, &M::AddWindow)
        .Doc("Pushes a window; its holder shows the blurred picture, refreshed after this frame's updates.",
             {"windowName", "window", "holder"})
        .Method(texts::kLuaRemoveWindow, &M::RemoveWindow)
        .Doc("Removes the upper window of that name.", {"windowName"})
        .Method(texts::kLuaGetRenderCamera, &M::GetRenderCamera)
        .Method(texts::kLuaMakeFullScreen, [](M&, ui::GGraph& holder) { M::MakeFullScreen(holder); })
        .Doc("Places the holder at the screen's top-left corner whatever its parent's safe-area offset.",
             {"holder"});
}
