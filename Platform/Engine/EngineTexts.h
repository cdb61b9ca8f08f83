/*
 * Holds the engine's log formats, default names and JSON keys in one place, so that code writing a
 * document and code reading it share one spelling. Placeholders are numbered and filled by
 * position, {0} being the first argument. Formats passed through fmt::runtime are not checked at
 * compile time, so a placeholder without a matching argument throws fmt::format_error when the
 * message is built. A change to a format therefore has to be matched at its call sites.
 */
#pragma once

#include <string_view>

// Fixed texts of the engine stand-in: log formats, default names, document keys.
namespace engine::texts {

inline constexpr std::string_view kDefaultObjectName = "New Object";
inline constexpr std::string_view kCloneSuffix = "(Clone)";

// With sample values this reads: OnDestroy of Door on "Gate" failed: not found.
inline constexpr std::string_view kHookFailed = "{0} of {1} on \"{2}\" failed: {3}";
inline constexpr std::string_view kRoutineFailed = "routine of {0} on \"{1}\" failed: {2}";
inline constexpr std::string_view kPhaseHookFailed = "frame phase hook failed: {0}";
inline constexpr std::string_view kListenerFailed = "scene-loaded listener failed: {0}";
inline constexpr std::string_view kUnknownError = "unknown error";
// Used for exceptions not derived from std::exception, which have no what() text to report. It is
// logged as it stands, without formatting.
inline constexpr std::string_view kDispatchFailed = "dispatched work failed";
inline constexpr std::string_view kDispatchFailedWith = "dispatched work failed: {0}";
inline constexpr std::string_view kTaskFailed = "task of the task pool failed: {0}";
inline constexpr std::string_view kLaunchHookFailed = "app launch hook failed: {0}";
// The placeholder takes the owner's name, or an empty text when the component has no owner.
inline constexpr std::string_view kRoutineOnInactive =
    "routine not started: \"{0}\" is inactive or being destroyed";
inline constexpr std::string_view kNoReceiver = "message {0} has no receiver on \"{1}\"";
inline constexpr std::string_view kMessageFailed = "message {0} on \"{1}\" failed: {2}";
// Logged by both RequestDestroy and DestroyNow, which return without destroying anything in this
// case.
inline constexpr std::string_view kTransformNotRemovable = "the Transform of \"{0}\" cannot be removed";
inline constexpr std::string_view kTransformNotAddable = "\"{0}\" already has its Transform";
// The argument order matters: {0} is the object being moved and {1} the intended parent that lies
// below it.
inline constexpr std::string_view kParentCycle =
    "\"{0}\" cannot become a child of its own descendant \"{1}\"";
inline constexpr std::string_view kUnknownScene = "scene \"{0}\" is not registered";
inline constexpr std::string_view kBadTemplate = "bad object template: {0}";
inline constexpr std::string_view kBadScene = "bad scene document \"{0}\": {1}";
// Has no placeholder and reads as a reason, the kind of text that the last placeholder of
// kBadScene takes.
inline constexpr std::string_view kSceneShape = "expected an object with an objects array";
inline constexpr std::string_view kUnknownComponent = "unknown component type \"{0}\" on \"{1}\"";
inline constexpr std::string_view kFieldsFailed = "fields of {0} on \"{1}\" could not be read: {2}";
inline constexpr std::string_view kUnregisteredComponent =
    "component {0} on \"{1}\" is not registered and is left out of the copy";
inline constexpr std::string_view kPrefsWriteFailed = "preferences could not be saved to {0}: {1}";
inline constexpr std::string_view kPrefsReadFailed = "preferences could not be read from {0}: {1}";
// Both ends are allowed, which makes 32 layers; for 32 the text reads: layer 32 is outside 0..31.
inline constexpr std::string_view kLayerOutOfRange = "layer {0} is outside 0..31";
// Covers one name given to two layers, whereas kLayerNamedTwice covers one layer given two names.
inline constexpr std::string_view kLayerNameTaken = "layer name \"{0}\" is already layer {1}";
inline constexpr std::string_view kLayerNamedTwice = "layer {0} is named twice";
inline constexpr std::string_view kLayerTableShape = "expected an object of layer names to layer numbers";
inline constexpr std::string_view kBadLayerTable = "bad layer table: {0}";
inline constexpr std::string_view kDefaultLayerName = "Default";
inline constexpr std::string_view kNoAssetResolver =
    "asset \"{0}\" cannot be resolved: no asset resolver installed";
// Takes the location as written in the document and the readable name of the requested type.
inline constexpr std::string_view kAssetNotFound = "asset \"{0}\" of type {1} was not found";
inline constexpr std::string_view kFieldFailed = "field {0} of {1} on \"{2}\" could not be read: {3}";
// Thrown as plain text. The braces around asset are literal, so passing this through fmt as a
// format string would fail.
inline constexpr std::string_view kBadObjectField = "expected null, {\"asset\": location} or a copied object";
// The second placeholder is the type the field asked for, not the type the object has.
inline constexpr std::string_view kWrongObjectType = "object \"{0}\" is not a {1}";
// Takes a short noun phrase or a type name; "3 numbers" gives: expected 3 numbers.
inline constexpr std::string_view kBadFieldValue = "expected {0}";
inline constexpr std::string_view kPrefsFileName = "preferences.json";
inline constexpr std::string_view kTempSuffix = ".tmp";

// Hook names as they appear in the log.
inline constexpr std::string_view kAwake = "Awake";
inline constexpr std::string_view kOnEnable = "OnEnable";
inline constexpr std::string_view kStart = "Start";
inline constexpr std::string_view kUpdate = "Update";
inline constexpr std::string_view kLateUpdate = "LateUpdate";
inline constexpr std::string_view kFixedUpdate = "FixedUpdate";
inline constexpr std::string_view kOnDisable = "OnDisable";
inline constexpr std::string_view kOnDestroy = "OnDestroy";
inline constexpr std::string_view kOnApplicationPause = "OnApplicationPause";
inline constexpr std::string_view kOnApplicationQuit = "OnApplicationQuit";

// Object template and scene document keys.
inline constexpr std::string_view kKeyName = "name";
// These keys are part of the stored format: after a change of spelling, documents written with the
// old key no longer match.
inline constexpr std::string_view kKeyActive = "active";
inline constexpr std::string_view kKeyLayer = "layer";
inline constexpr std::string_view kKeyTag = "tag";
inline constexpr std::string_view kKeyPersistent = "persistent";
inline constexpr std::string_view kKeyPosition = "position";
inline constexpr std::string_view kKeyRotation = "rotation";
inline constexpr std::string_view kKeyScale = "scale";
inline constexpr std::string_view kKeyComponents = "components";
inline constexpr std::string_view kKeyType = "type";
inline constexpr std::string_view kKeyEnabled = "enabled";
inline constexpr std::string_view kKeyFields = "fields";
inline constexpr std::string_view kKeyChildren = "children";
inline constexpr std::string_view kKeyObjects = "objects";
// Must be the sole key of a reference: {"asset": "a"} is looked up, but the same object with a
// second key is refused.
inline constexpr std::string_view kKeyAsset = "asset";
// Its value is an index into the table of one FieldContext, so it has meaning only within that
// live copy and is refused in document mode.
inline constexpr std::string_view kKeyShared = "shared";
inline constexpr std::string_view kKeyRectTransform = "rectTransform";
inline constexpr std::string_view kKeyAnchorMin = "anchorMin";
inline constexpr std::string_view kKeyAnchorMax = "anchorMax";
inline constexpr std::string_view kKeyAnchoredPosition = "anchoredPosition";
inline constexpr std::string_view kKeySizeDelta = "sizeDelta";
inline constexpr std::string_view kKeyPivot = "pivot";

// Preferences file keys.
inline constexpr std::string_view kPrefType = "type";
// The same holds for preferences as for document keys: files already saved carry the old spelling.
inline constexpr std::string_view kPrefValue = "value";
inline constexpr std::string_view kPrefInt = "int";
inline constexpr std::string_view kPrefFloat = "float";
inline constexpr std::string_view kPrefString = "string";

} // namespace engine::texts
