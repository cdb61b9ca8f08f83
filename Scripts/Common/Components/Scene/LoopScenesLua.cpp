/*
 * Exposes LoopScenes to Lua as a component class whose one bound method, InitScenes, lets a script
 * lay the segments out afresh around the target.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Components/Scene/LoopScenes.h"
#include "Scripts/Common/Components/Scene/SceneComponentTexts.h"
#include "Scripts/Common/Components/Scene/SceneComponentsLua.h"

void BindLoopScenes(lua::Environment& environment) {
    namespace texts = scene_component_texts;
    lua::Class<LoopScenes, engine::Component>(environment.State(), texts::kLoopScenes)
        .Method(texts::kLuaInitScenes, &LoopScenes::InitScenes);
}
