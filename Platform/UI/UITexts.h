/*
 * Holds the fixed strings of the UI code: description and mapping keys, item kinds, event names,
 * script class names and message formats. They are inline constants over literals, so includers
 * share one definition and the views stay valid for the whole run. Formats take their arguments by
 * position, so a call must follow the order of the {} slots. UIPackageMapping passes them through
 * fmt::runtime, which puts the check off until the text is formatted, where a slot without an
 * argument throws.
 */
#pragma once

#include <string_view>

namespace ui::texts {

// Object references of the form "ui://Package/Item".
inline constexpr std::string_view UrlScheme = "ui://";
inline constexpr char UrlSeparator = '/';
// A package asset's name is the package's asset name prefix, this separator and the file's stem.
inline constexpr std::string_view AssetNameSeparator = "_";

// Package description keys.
inline constexpr std::string_view KeyItems = "items";
inline constexpr std::string_view KeyType = "type";
inline constexpr std::string_view KeyName = "name";
inline constexpr std::string_view KeyFile = "file";
// Same spelling as TypeAtlas but another role: this is a key, TypeAtlas a kind. Changing one does
// not call for changing the other.
inline constexpr std::string_view KeyAtlas = "atlas";
inline constexpr std::string_view KeyRect = "rect";
inline constexpr std::string_view KeyRotated = "rotated";
inline constexpr std::string_view KeyScale9Grid = "scale9grid";
inline constexpr std::string_view KeyAssetType = "assetType";
inline constexpr std::string_view KeyChildren = "children";
inline constexpr std::string_view KeySrc = "src";
inline constexpr std::string_view KeyUrl = "url";
inline constexpr std::string_view KeyX = "x";
inline constexpr std::string_view KeyY = "y";
inline constexpr std::string_view KeyWidth = "width";
inline constexpr std::string_view KeyHeight = "height";
inline constexpr std::string_view KeyPivot = "pivot";
inline constexpr std::string_view KeyScale = "scale";
inline constexpr std::string_view KeyAlpha = "alpha";
inline constexpr std::string_view KeyVisible = "visible";
inline constexpr std::string_view KeyTouchable = "touchable";
inline constexpr std::string_view KeyControl = "control";
inline constexpr std::string_view KeyTitle = "title";
inline constexpr std::string_view KeyText = "text";
inline constexpr std::string_view KeyControllers = "controllers";
inline constexpr std::string_view KeyPages = "pages";
inline constexpr std::string_view KeySelected = "selected";
inline constexpr std::string_view KeyTransitions = "transitions";
inline constexpr std::string_view KeyTarget = "target";
inline constexpr std::string_view KeyProperty = "property";
inline constexpr std::string_view KeyFrom = "from";
inline constexpr std::string_view KeyTo = "to";
inline constexpr std::string_view KeyDuration = "duration";
inline constexpr std::string_view KeyDelay = "delay";

// Controls a component description can make, and the properties transitions animate.
inline constexpr std::string_view ControlButton = "button";
inline constexpr std::string_view ControlList = "list";
// These share their text with KeyAlpha, KeyX and KeyY, but name what a transition animates rather
// than a field of a description.
inline constexpr std::string_view PropertyAlpha = "alpha";
inline constexpr std::string_view PropertyX = "x";
inline constexpr std::string_view PropertyY = "y";

// Item and child kinds.
inline constexpr std::string_view TypeAtlas = "atlas";
inline constexpr std::string_view TypeImage = "image";
inline constexpr std::string_view TypeSound = "sound";
inline constexpr std::string_view TypeSkeleton = "skeleton";
inline constexpr std::string_view TypeComponent = "component";
inline constexpr std::string_view TypeLoader = "loader";
inline constexpr std::string_view TypeGraph = "graph";
inline constexpr std::string_view TypeRichText = "richtext";

// Events of UI objects, the stage, gestures and controls.
inline constexpr std::string_view EventAddedToStage = "onAddedToStage";
inline constexpr std::string_view EventRemovedFromStage = "onRemovedFromStage";
inline constexpr std::string_view EventTouchBegin = "onTouchBegin";
inline constexpr std::string_view EventTouchMove = "onTouchMove";
inline constexpr std::string_view EventTouchEnd = "onTouchEnd";
inline constexpr std::string_view EventClick = "onClick";
inline constexpr std::string_view EventMouseWheel = "onMouseWheel";
// Swipe and pinch share the texts onBegin and onEnd, so the event name alone does not tell the
// gestures apart; a listener has to know which gesture it was added to.
inline constexpr std::string_view EventSwipeBegin = "onBegin";
inline constexpr std::string_view EventSwipeMove = "onMove";
inline constexpr std::string_view EventSwipeEnd = "onEnd";
inline constexpr std::string_view EventPinchBegin = "onBegin";
// The middle event is where the two gestures differ: onAction here, onMove for a swipe.
inline constexpr std::string_view EventPinchAction = "onAction";
inline constexpr std::string_view EventPinchEnd = "onEnd";
inline constexpr std::string_view EventControllerChanged = "onChanged";

// Names the stage and gestures log under.
inline constexpr std::string_view StageName = "Stage";
inline constexpr std::string_view SwipeGestureName = "SwipeGesture";
inline constexpr std::string_view PinchGestureName = "PinchGesture";

// Class names the scripts see.
inline constexpr std::string_view LuaEventContext = "EventContext";
// Equal to StageName, yet kept apart: changing this one changes what scripts see, while the other
// only changes log lines.
inline constexpr std::string_view LuaStage = "Stage";
inline constexpr std::string_view LuaGesture = "Gesture";
inline constexpr std::string_view LuaController = "Controller";
inline constexpr std::string_view LuaTransition = "Transition";
inline constexpr std::string_view LuaButton = "GButton";
inline constexpr std::string_view LuaRichTextField = "GRichTextField";
inline constexpr std::string_view LuaList = "GList";
inline constexpr std::string_view LuaWindow = "Window";
inline constexpr std::string_view LuaImage = "GImage";
inline constexpr std::string_view LuaPanel = "UIPanel";

// Template type and fields of the scene panel.
inline constexpr std::string_view ComponentPanel = "UIPanel";
// Matches the text of the UIPanel member it stands for. Templates refer to the field by this text,
// so one written with the old name no longer fits after a change.
inline constexpr std::string_view FieldPackageName = "packageName";
inline constexpr std::string_view FieldComponentName = "componentName";

// Package mapping keys.
inline constexpr std::string_view KeyPackages = "packages";
// Sits beside KeyItems inside a package's entry, as in {"packages": {"Bag": {"dependencies":
// ["Common"], "items": ["BagWindow"]}}}. UIPackageMapping reads both lists and takes an absent one
// as empty.
inline constexpr std::string_view KeyDependencies = "dependencies";

// Log formats.
inline constexpr std::string_view ErrAddChildSelf =
    "UI: {} cannot become a child of itself or of its descendant";
inline constexpr std::string_view ErrAddChildDisposed = "UI: cannot add the disposed object {}";
// The index comes first, then the upper end of the range: 7 and 4 give "child index 7 out of range
// 0..4".
inline constexpr std::string_view ErrChildIndex = "UI: child index {} out of range 0..{}";
inline constexpr std::string_view ErrListenerFailed = "UI: listener of {} on {} failed: {}";
// Has no prefix and no slot, so it can fill the last slot of a format ending in "failed: {}" when
// there is no message to show.
inline constexpr std::string_view UnknownFailure = "unknown exception";
inline constexpr std::string_view ErrCallbackFailed = "UI: package callback of {} failed: {}";
// The second slot takes a reason such as the Detail texts below, which carry no prefix for that
// purpose: "UI: package Bag is not a valid description: no item list".
inline constexpr std::string_view ErrPackageParse = "UI: package {} is not a valid description: {}";
inline constexpr std::string_view ErrPackageMissing = "UI: package {} not found";
inline constexpr std::string_view ErrItemMissing = "UI: item {} not found in package {}";
inline constexpr std::string_view ErrItemNotCreatable = "UI: item {} of package {} is not an object";
inline constexpr std::string_view ErrNestingTooDeep = "UI: component {} nests deeper than {} levels";
inline constexpr std::string_view ErrBadUrl = "UI: {} is not a package object reference";
inline constexpr std::string_view ErrNoBytes = "UI: no description for package {}";
inline constexpr std::string_view ErrNotInitialized = "UI: the package manager is not initialized";
// Slots are the list, the count asked for and the limit; Bag, 12 and 10 read "list Bag asked for
// 12 items, more than 10".
inline constexpr std::string_view ErrTooManyItems = "UI: list {} asked for {} items, more than {}";
inline constexpr std::string_view ErrNoHost = "a gesture needs a UI object to sit on";
inline constexpr std::string_view WarnAssetMissing = "UI: asset {} of package {} did not load";
inline constexpr std::string_view WarnRemoveOfFailedAdd =
    "UI: remove of package {} answers an add that failed; nothing changed";
// Kept apart from the warning above because there an earlier add accounts for the remove, while
// here none does, which points to unbalanced calls.
inline constexpr std::string_view WarnRemoveWithoutAdd =
    "UI: remove of package {} without an add; nothing changed";

// Parse error details.
inline constexpr std::string_view DetailNotObject = "not a JSON object";
inline constexpr std::string_view DetailNoItems = "no item list";
inline constexpr std::string_view DetailItemNoName = "an item without a name";
// Also used by UIPackageMapping, where the two places may be lists of different packages.
inline constexpr std::string_view DetailDuplicateItem = "item {} appears twice";
inline constexpr std::string_view DetailUnknownType = "item {} has the unknown type {}";
inline constexpr std::string_view DetailNoFile = "item {} has no file";
inline constexpr std::string_view DetailNoAtlas = "image {} names no atlas item";
inline constexpr std::string_view DetailBadRect = "image {} has a bad rect";
inline constexpr std::string_view DetailBadGrid = "image {} has a bad scale9grid or rotated flag";
inline constexpr std::string_view DetailBadChild = "a child of {} is not an object of a known type";
// The field goes first and its owner second: rect and Icon give "field rect of Icon has the wrong
// type".
inline constexpr std::string_view DetailBadField = "field {} of {} has the wrong type";
inline constexpr std::string_view DetailBadControl = "{} names the unknown control {}";
inline constexpr std::string_view DetailBadState = "a controller or transition of {} is not well formed";
// UIPackageMapping reports this for bytes that are not JSON as well as for a document whose table
// is absent or not an object.
inline constexpr std::string_view DetailNoPackages = "no package table";
// The slot takes the package name. It covers an entry that is no object, a list that is no array
// and a list element that is no string.
inline constexpr std::string_view DetailBadPackage = "entry {} is not an object with a list of names";

} // namespace ui::texts
