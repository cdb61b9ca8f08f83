/*
 * Gathers the strings that the custom tracks share with timeline documents, Lua scripts, the UI
 * and the log. Registration binds the type and field names to C++ types and members, while the
 * behaviours look up script functions and a bubble child by name. Documents and scripts must use
 * the same spelling, so a change here needs the same change there.
 */
#pragma once

// Fixed texts of the cut-scene timeline tracks: type, field and display names, script functions.
namespace custom_track_texts {

// Track types in timeline documents.
inline constexpr const char* kLuaEventTrack = "LuaEventTrack";
inline constexpr const char* kTimeMachineTrack = "TimeMachineTrack";
inline constexpr const char* kAnimationNameTrack = "AnimationNameTrack";
inline constexpr const char* kDialogBubbleTrack = "DialogBubbleTrack";
inline constexpr const char* kLoadModelTrack = "LoadModelTrack";

// Clip fields in timeline documents.
inline constexpr const char* kFieldEventType = "eventType";
// Capitals vary from field to field and follow the C++ members, as in eventType beside FuncName.
inline constexpr const char* kFieldFuncName = "FuncName";
inline constexpr const char* kFieldParam = "Param";
inline constexpr const char* kFieldAction = "action";
inline constexpr const char* kFieldCondition = "condition";
inline constexpr const char* kFieldMarkerToJumpTo = "markerToJumpTo";
inline constexpr const char* kFieldMarkerLabel = "markerLabel";
inline constexpr const char* kFieldTimeToJumpTo = "timeToJumpTo";
inline constexpr const char* kFieldExecuteRepeatedly = "ExecuteRepeatedly";
inline constexpr const char* kFieldConditional = "conditional";
inline constexpr const char* kFieldAnimation = "Animation";
inline constexpr const char* kFieldAnimationPost = "AnimationPost";
// Registered through Reference rather than Field, like FollowTarget, Parent and conditional.
inline constexpr const char* kFieldRoot = "Root";
inline constexpr const char* kFieldTransitionTime = "TransitionTime";
inline constexpr const char* kFieldFollowTarget = "FollowTarget";
inline constexpr const char* kFieldOffset = "Offset";
inline constexpr const char* kFieldUrl = "Url";
inline constexpr const char* kFieldTid = "Tid";
inline constexpr const char* kFieldModelType = "modelType";
inline constexpr const char* kFieldLocation = "Location";
inline constexpr const char* kFieldParent = "Parent";

// Event type names beside the overlay's (PlotTexts).
inline constexpr const char* kEventNone = "None";
inline constexpr const char* kEventPlayDialog = "PlayDialog";

// Display names.
inline constexpr const char* kEventPrefix = "Event: ";
inline constexpr const char* kParamSeparator = " | ";
inline constexpr const char* kMarkerPrefix = "Marker: ";
inline constexpr const char* kJumpToTimePrefix = "Jump to ";
inline constexpr const char* kJumpToMarkerPrefix = "Jump to marker: ";
inline constexpr const char* kPauseName = "Pause";

// The time-machine flag component.
inline constexpr const char* kTimeMachineConditional = "TimeMachineConditional";
// Bound to a getter and setter pair, not to a member.
inline constexpr const char* kFieldAntiRiotLeave = "AntiRiotLeave";

// Script functions: module table, then function.
inline constexpr const char* kPlotModule = "PlotHelper";
// Called with the clip's Tid; the string it returns becomes the bubble's text.
inline constexpr const char* kDialogTextFunction = "GetDialogText";
// Called without arguments for ModelType Warden; an answer that is not a string loads no model.
inline constexpr const char* kWardenLocationFunction = "GetWardenModel";
inline constexpr const char* kArmorLocationFunction = "GetArmorModel";
// The model loaded for ModelType None while the Lua host exists.
inline constexpr const char* kNoneModelLocation = "Plot/DefaultModel";
// The bubble's defaults.
inline constexpr const char* kDefaultBubbleUrl = "ui://Plot/DialogBubble";
// This child must be a rich text field; otherwise the script text is not applied.
inline constexpr const char* kBubbleText = "txtContent";

// Filled with caller, subject and reason in that order, for example "[LoadModel]
// Plot/DefaultModel: no default asset package".
inline constexpr const char* kScriptFailed = "[{}] {}: {}";
// Thrown as the exception text when a model's script function is not found, then logged as the
// reason.
inline constexpr const char* kNoScriptFunction = "no such script function";
inline constexpr const char* kNoPackage = "no default asset package";
inline constexpr const char* kDialogBubbleCaller = "DialogBubble";
inline constexpr const char* kLoadModelCaller = "LoadModel";
inline constexpr const char* kLuaEventCaller = "LuaEvent";

} // namespace custom_track_texts
