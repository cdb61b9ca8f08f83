/*
 * Holds the string constants of the skinning code as compile-time values in one namespace, so that
 * code elsewhere uses a name in place of a literal. They fall into groups: shader names, pieces
 * for building paths, trees and digests, message formats with numbered places, and class and field
 * names for scripts and templates. Nothing here runs. GPUSkinningUtil takes its path separator,
 * tree layout and digest format from here, so a changed value changes the text those helpers
 * return.
 */
#pragma once

#include <string_view>

// Fixed texts of GPU skinning: shader names the skinning shader reads, helper texts, log lines.
namespace gpuskinning_texts {

// Shader properties and state keywords (they must match the skinning shader).
inline constexpr std::string_view kPropFrame = "_SkinFrame";
inline constexpr std::string_view kPropRootMotion = "_SkinRootMotion";
// The two CrossFade properties have names of their own beside the plain pair, so both pairs can be
// set together without one overwriting the other.
inline constexpr std::string_view kPropFrameCrossFade = "_SkinFrameCrossFade";
inline constexpr std::string_view kPropRootMotionCrossFade = "_SkinRootMotionCrossFade";
inline constexpr std::string_view kPropBoneTexture = "_SkinBoneTexture";
inline constexpr std::string_view kPropBoneTextureSize = "_SkinBoneTextureSize";
inline constexpr std::string_view kKeywordRootOffBlendOff = "SKIN_ROOT_OFF_BLEND_OFF";
inline constexpr std::string_view kKeywordRootOffBlendOnCrossFadeRootOff =
    "SKIN_ROOT_OFF_BLEND_ON_CROSSFADE_ROOT_OFF";

// GPUSkinningUtil.
inline constexpr std::string_view kPathSeparator = "/";
// BonesHierarchyTree adds this once per level of depth, so a bone at depth 2 starts after eight
// spaces.
inline constexpr std::string_view kTreeIndent = "    ";
// Follows the last bone name too, so a tree with at least one line ends with a line break.
inline constexpr std::string_view kTreeLineEnd = "\n";
// Two lower-case hex digits with a leading zero: byte 10 gives "0a". Without the padding, digests
// would vary in length and different ones could read alike.
inline constexpr std::string_view kDigestByteFormat = "{:02x}";

inline constexpr char kMeshNameSeparator = '_';

// The numbers tie a place to an argument's position: {0} is the mode and {1} the clip name.
// Rewording may move them but must not renumber them.
inline constexpr std::string_view kErrWrapMode =
    "GPUSkinning: wrap mode {0} of clip '{1}' is not implemented";
inline constexpr std::string_view kErrUnknownClip =
    "GPUSkinning: the animation '{0}' has no clip named '{1}'; nothing plays";
inline constexpr std::string_view kErrListener = "GPUSkinning: a {0} listener of clip '{1}' failed: {2}";
inline constexpr std::string_view kAnimStart = "onAnimStart";
inline constexpr std::string_view kAnimEnd = "onAnimEnd";

// Lua class names.
inline constexpr const char* kLuaPlayer = "GPUSkinningPlayer";
// The same text as kComponentPlayer below, but a separate constant: this one is a script class
// name, the other a template component name.
inline constexpr const char* kLuaComponent = "GPUSkinningPlayerComponent";
inline constexpr const char* kLuaClip = "GPUSkinningClip";
inline constexpr const char* kLuaAnimation = "GPUSkinningAnimation";
inline constexpr const char* kLuaJoint = "GPUSkinningPlayerJoint";
inline constexpr const char* kLuaWrapMode = "GPUSkinningWrapMode";
inline constexpr const char* kLuaCullingMode = "GPUSKinningCullingMode";

// Template component names.
inline constexpr const char* kComponentPlayer = "GPUSkinningPlayerComponent";
inline constexpr const char* kComponentMesh = "GPUSkinningMesh";
inline constexpr const char* kComponentJoint = "GPUSkinningPlayerJoint";
inline constexpr const char* kComponentConnection = "GPUSkinningAnimationConnection";
inline constexpr const char* kComponentRandom = "GPUSkinningRandomAnimation";
inline constexpr const char* kComponentSequence = "GPUSkinningSequenceAnimation";

// Template field names.
inline constexpr const char* kFieldFromAnimName = "FromAnimName";
inline constexpr const char* kFieldToAnimName = "ToAnimName";
inline constexpr const char* kFieldTransitionDuration = "TransitionDuration";
inline constexpr const char* kFieldAnimName = "AnimName";
inline constexpr const char* kFieldDuration = "Duration";
inline constexpr const char* kFieldTransitiveAnimName = "TransitiveAnimName";
inline constexpr const char* kFieldTransitionAnimations = "TransitionAnimations";
inline constexpr const char* kFieldDisconnectAnimations = "DisconnectAnimations";
inline constexpr const char* kFieldWeight = "Weight";
inline constexpr const char* kFieldStayTimeRange = "StayTimeRange";
inline constexpr const char* kFieldMainAnimName = "MainAnimName";
inline constexpr const char* kFieldRandomAnimations = "RandomAnimations";
inline constexpr const char* kFieldRandomImmediate = "RandomImmediate";
// Several names from here on start in lower case, unlike AnimName above. The case is part of the
// text and must be kept.
inline constexpr const char* kFieldAnim = "anim";
inline constexpr const char* kFieldDefaultPlayingClipIndex = "defaultPlayingClipIndex";
inline constexpr const char* kFieldRootMotionEnabled = "rootMotionEnabled";
inline constexpr const char* kFieldLodEnabled = "lodEnabled";
inline constexpr const char* kFieldCullingMode = "cullingMode";
inline constexpr const char* kFieldSpeed = "speed";
inline constexpr const char* kFieldMesh = "mesh";
inline constexpr const char* kFieldMaterial = "material";
inline constexpr const char* kFieldBoneIndex = "boneIndex";
inline constexpr const char* kFieldBoneGUID = "boneGUID";
inline constexpr const char* kFieldAnimationConnections = "AnimationConnections";
inline constexpr const char* kFieldAnimationGroups = "AnimationGroups";
inline constexpr const char* kFieldAnimations = "Animations";

} // namespace gpuskinning_texts
