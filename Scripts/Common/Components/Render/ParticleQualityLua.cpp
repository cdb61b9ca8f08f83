/*
 * Gives scripts the switch for the lowest particle quality, as a static function because it acts
 * on all effects and needs no instance.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Components/Render/ParticleQuality.h"
#include "Scripts/Common/Components/Render/RenderComponentTexts.h"
#include "Scripts/Common/Components/Render/RenderComponentsLua.h"

void BindParticleQuality(lua::Environment& environment) {
    namespace texts = render_component_texts;
    lua::Class<ParticleQuality, engine::Component>(environment.State(), texts::kParticleQuality)
        .Static(texts::kLuaSetLowestQuality, &ParticleQuality::SetLowestQuality);
}
