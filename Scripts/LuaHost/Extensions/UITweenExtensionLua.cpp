/*
 * Registers the two tween functions for scripts. ToByV3 is bound directly, while OnUpdate1 needs a
 * lambda that turns a script function into the native callback.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Function.h"
#include "Platform/Tween/TweenLua.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/LuaHost/Extensions/ExtensionsLua.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"
#include "Scripts/LuaHost/Extensions/UITweenExtension.h"

void BindUITweenExtension(lua::Environment& environment) {
    using X = UITweenExtension;
    lua::Class<X>(environment.State(), extensions_texts::kUITweenExtension)
        .Extension<tween::Tween>("OnUpdate1",
                                 [](const tween::TweenPtr& tween, const lua::Function& callback) {
                                     // A failing script callback is logged; the tween goes on.
                                     return X::OnUpdate1(tween, [callback](const tween::TweenPtr& self) {
                                         // TryCall hands back the failure as a value, so no script
                                         // error travels through the tween's update. The function
                                         // is captured by copy because the parameter is only a
                                         // reference, and the callback runs after this
                                         // registration has returned.
                                         if (auto failure = callback.TryCall(self)) {
                                             Logger::LogError(extensions_texts::kErrTweenUpdate,
                                                              failure->what());
                                         }
                                     });
                                 })
        .Static("ToByV3", &X::ToByV3);
}
