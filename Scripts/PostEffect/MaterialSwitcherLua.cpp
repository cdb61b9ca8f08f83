/*
 * Registers MaterialSwitcher as a Lua class based on engine::Component, with Switch as its one
 * method; the index counts from zero, as in the materialsDict vector that Switch reads.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/PostEffect/MaterialSwitcher.h"
#include "Scripts/PostEffect/PostEffectLua.h"
#include "Scripts/PostEffect/PostEffectTexts.h"

void BindMaterialSwitcher(lua::Environment& environment) {
    namespace texts = post_effect_texts;
    lua::Class<MaterialSwitcher, engine::Component>(environment.State(), texts::kMaterialSwitcher)
        .Method(texts::kLuaSwitch, &MaterialSwitcher::Switch)
        .Doc("Makes the listed material the renderer's own; an index outside the list changes nothing.",
             {"index"});
}
