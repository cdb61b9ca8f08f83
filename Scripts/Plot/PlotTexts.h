#pragma once

// Fixed texts of the cut-scene player: event names, child names, template and Lua names.
namespace plot_texts {

// Overlay events; the Lua-event track sends the same names.
inline constexpr const char* kShowSkipEvent = "ShowSkip";
inline constexpr const char* kBlackInEvent = "BlackIn";
inline constexpr const char* kBlackOutEvent = "BlackOut";
// Sent through the event listener when the timeline stops.
inline constexpr const char* kEndEvent = "PlotEnd";

// Children and transitions of the overlay's UI component.
inline constexpr const char* kSkipButton = "btnSkip";
inline constexpr const char* kDialogContainer = "dialogContainer";
inline constexpr const char* kBlackImage = "imgBlack";
inline constexpr const char* kTouchBlocker = "touchBlocker";
inline constexpr const char* kFadeOutTransition = "fadeOut";
inline constexpr const char* kFadeInTransition = "fadeIn";

// Letterbox bars below a masked camera.
inline constexpr const char* kUpMask = "UpMask";
inline constexpr const char* kDownMask = "DownMask";

// The fixed text, the URL, the fixed text.
inline constexpr const char* kDialogFailed = "[UIPlot] the dialog {} could not be created";
inline constexpr const char* kNoUIPlot = "[Plot] {}: no UIPlot among the children";
inline constexpr const char* kNoDirector = "[Plot] {}: no PlayableDirector";
inline constexpr const char* kNoPanel = "[UIPlot] {}: no UI panel";
inline constexpr const char* kMissingChild = "[UIPlot] {}: no {} in the overlay";

// Template component and field names.
inline constexpr const char* kPlot = "Plot";
inline constexpr const char* kUIPlot = "UIPlot";
inline constexpr const char* kUIFollow = "UIFollow";
inline constexpr const char* kCameraMask = "CameraMask";
inline constexpr const char* kFieldWhetherShowBlackScreen = "WhetherShowBlackScreen";
inline constexpr const char* kFieldIsTouchable = "isTouchable";
inline constexpr const char* kFieldUpMaskPos = "UpMaskPos";
inline constexpr const char* kFieldDownMaskPos = "DownMaskPos";

} // namespace plot_texts
