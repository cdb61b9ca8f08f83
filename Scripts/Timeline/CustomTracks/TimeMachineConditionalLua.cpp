/*
 * Exposes TimeMachineConditional to Lua with its flag as a readable and writable property. A value
 * set by a script is what ConditionMet reads when a clip with the AntiRiotLeave condition is next
 * processed.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTexts.h"
#include "Scripts/Timeline/CustomTracks/CustomTracksLua.h"
#include "Scripts/Timeline/CustomTracks/TimeMachineConditional.h"

void BindTimeMachineConditional(lua::Environment& environment) {
    namespace texts = custom_track_texts;
    using C = TimeMachineConditional;
    lua::ComponentTypes::Allow<C>();
    lua::Class<C, engine::Component>(environment.State(), texts::kTimeMachineConditional)
        .Property(texts::kFieldAntiRiotLeave, &C::GetAntiRiotLeave, &C::SetAntiRiotLeave);
}
