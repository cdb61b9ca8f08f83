/*
 * Ties each custom track type to its clip type and names the clip's fields, so that timeline
 * documents can refer to them. Plain values go through Field, while scene links such as Root go
 * through Reference and are resolved when a clip creates its playable. The last entry registers a
 * component instead of a track.
 */
#include "Scripts/Timeline/CustomTracks/CustomTrackTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Timeline/TimelineTypes.h"
#include "Scripts/Timeline/CustomTracks/AnimationNameTrack.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTexts.h"
#include "Scripts/Timeline/CustomTracks/DialogBubbleTrack.h"
#include "Scripts/Timeline/CustomTracks/LoadModelTrack.h"
#include "Scripts/Timeline/CustomTracks/LuaEventTrack.h"
#include "Scripts/Timeline/CustomTracks/TimeMachineTrack.h"

void RegisterCustomTracks() {
    namespace texts = custom_track_texts;
    using timeline::TrackType;
    TrackType<LuaEventTrack, LuaEventClip>(texts::kLuaEventTrack)
        .Field(texts::kFieldEventType, &LuaEventClip::eventType)
        .Field(texts::kFieldFuncName, &LuaEventClip::FuncName)
        .Field(texts::kFieldParam, &LuaEventClip::Param);
    // The jump target has separate fields for a marker and for a time.
    TrackType<TimeMachineTrack, TimeMachineClip>(texts::kTimeMachineTrack)
        .Field(texts::kFieldAction, &TimeMachineClip::action)
        .Field(texts::kFieldCondition, &TimeMachineClip::condition)
        .Field(texts::kFieldMarkerToJumpTo, &TimeMachineClip::markerToJumpTo)
        .Field(texts::kFieldMarkerLabel, &TimeMachineClip::markerLabel)
        .Field(texts::kFieldTimeToJumpTo, &TimeMachineClip::timeToJumpTo)
        .Field(texts::kFieldExecuteRepeatedly, &TimeMachineClip::ExecuteRepeatedly)
        .Reference(texts::kFieldConditional, &TimeMachineClip::conditional);
    // Root names a scene object that the clip asset cannot hold itself; the behaviour receives the
    // resolved Transform.
    TrackType<AnimationNameTrack, AnimationNameClip>(texts::kAnimationNameTrack)
        .Field(texts::kFieldAnimation, &AnimationNameClip::Animation)
        .Field(texts::kFieldAnimationPost, &AnimationNameClip::AnimationPost)
        .Reference(texts::kFieldRoot, &AnimationNameClip::Root)
        .Field(texts::kFieldTransitionTime, &AnimationNameClip::TransitionTime);
    // Offset is added to the target's position on every evaluated frame, and Tid is handed to the
    // scripts unchanged.
    TrackType<DialogBubbleTrack, DialogBubbleClip>(texts::kDialogBubbleTrack)
        .Reference(texts::kFieldFollowTarget, &DialogBubbleClip::FollowTarget)
        .Field(texts::kFieldOffset, &DialogBubbleClip::Offset)
        .Field(texts::kFieldUrl, &DialogBubbleClip::Url)
        .Field(texts::kFieldTid, &DialogBubbleClip::Tid);
    // Location is what gets loaded when there is no Lua host or the script lookup fails; otherwise
    // modelType decides.
    TrackType<LoadModelTrack, LoadModelClip>(texts::kLoadModelTrack)
        .Field(texts::kFieldModelType, &LoadModelClip::modelType)
        .Field(texts::kFieldLocation, &LoadModelClip::Location)
        .Reference(texts::kFieldParent, &LoadModelClip::Parent);
    // The flag goes through its accessors, so a value set by name passes through SetAntiRiotLeave.
    engine::ComponentType<TimeMachineConditional>(texts::kTimeMachineConditional)
        .Field(texts::kFieldAntiRiotLeave, &TimeMachineConditional::GetAntiRiotLeave,
               &TimeMachineConditional::SetAntiRiotLeave);
}
