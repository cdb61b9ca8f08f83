/*
 * Exposes SwitchLight to Lua with RefreshLight as a static function, so scripts switch between day
 * and night without holding an instance.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Components/Scene/SceneComponentTexts.h"
#include "Scripts/Common/Components/Scene/SceneComponentsLua.h"
#include "Scripts/Common/Components/Scene/SwitchLight.h"

void BindSwitchLight(lua::Environment& environment) {
    namespace texts = scene_component_texts;
    lua::Class<SwitchLight, engine::Component>(environment.State(), texts::kSwitchLight)
        .Static(texts::kLuaRefreshLight, &SwitchLight::RefreshLight);
}
