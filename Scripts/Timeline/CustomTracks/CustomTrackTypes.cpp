#include "Scripts/Timeline/CustomTracks/CustomTrackTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Timeline/TimelineTypes.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTexts.h"
#include "Scripts/Timeline/CustomTracks/LuaEventTrack.h"
#include "Scripts/Timeline/CustomTracks/TimeMachineTrack.h"

void RegisterCustomTracks() {
    namespace texts = custom_track_texts;
    using timeline::TrackType;
    TrackType<LuaEventTrack, LuaEventClip>(texts::kLuaEventTrack)
        .Field(texts::kFieldEventType, &LuaEventClip::eventType)
        .Field(texts::kFieldFuncName, &LuaEventClip::FuncName)
        .Field(texts::kFieldParam, &LuaEventClip::Param);
    TrackType<TimeMachineTrack, TimeMachineClip>(texts::kTimeMachineTrack)
        .Field(texts::kFieldAction, &TimeMachineClip::action)
        .Field(texts::kFieldCondition, &TimeMachineClip::condition)
        .Field(texts::kFieldMarkerToJumpTo, &TimeMachineClip::markerToJumpTo)
        .Field(texts::kFieldMarkerLabel, &TimeMachineClip::markerLabel)
        .Field(texts::kFieldTimeToJumpTo, &TimeMachineClip::timeToJumpTo)
        .Field(texts::kFieldExecuteRepeatedly, &TimeMachineClip::ExecuteRepeatedly)
        .Reference(texts::kFieldConditional, &TimeMachineClip::conditional);
    engine::ComponentType<TimeMachineConditional>(texts::kTimeMachineConditional)
        .Field(texts::kFieldAntiRiotLeave, &TimeMachineConditional::GetAntiRiotLeave,
               &TimeMachineConditional::SetAntiRiotLeave);
}
