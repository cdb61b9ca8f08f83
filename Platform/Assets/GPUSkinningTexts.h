/*
 * Holds the file signature, the error messages and the JSON keys that the skinning animation
 * reader uses, so a changed key or signature changes which files are accepted. The messages are
 * fmt patterns passed through fmt::runtime, so the compiler does not check them against their
 * arguments: a placeholder without an argument throws fmt::format_error when the message is built.
 * Keep the number and order of placeholders in step with the calls.
 */
#pragma once

#include <string_view>

// Fixed texts of the baked skinning animation asset (docs/formats.md).
namespace assets::skinning_texts {

// The length counts as well as the letters: these 8 bytes plus two 32-bit fields make up the 16 of
// kHeaderLength, and Decode finds the version right after them.
inline constexpr std::string_view Magic = "GCSKINAN";
inline constexpr std::string_view TextureName = "GPUSkinningTextureMatrix";

inline constexpr std::string_view ErrDuplicateClip =
    "GPUSkinningAnimation '{}': clip name '{}' is used twice";
// Filled with the owner, the bytes given, width, height and the bytes needed.
inline constexpr std::string_view ErrRawTooShort =
    "GPUSkinning bone texture of '{}': {} bytes given, {} x {} texels need {}";
// Covers a file that is too short, a wrong signature and another version alike. The version is
// spelled out here, apart from kFormatVersion.
inline constexpr std::string_view ErrHeader = "not a baked skinning animation of format version 1";
inline constexpr std::string_view ErrJsonLength = "a description of {} bytes does not fit in {} bytes";
// Used both for text that does not parse and for valid JSON whose top level is something else,
// such as an array.
inline constexpr std::string_view ErrJson = "the description is not a JSON object";
inline constexpr std::string_view ErrKey = "'{}' is missing or not of its form";
inline constexpr std::string_view ErrTextureSize = "a bone texture of {} x {} texels is not allowed";
inline constexpr std::string_view ErrTextureLength = "{} bytes of bone texture instead of {}";
// The middle placeholder takes the JSON key under which the index was found.
inline constexpr std::string_view ErrBoneIndex = "bone index {} in {} is outside the {} bones";
// Also reported for a bone listed as a child of one that is not its parent.
inline constexpr std::string_view ErrBoneCycle = "the parents of bone {} run in a cycle";
inline constexpr std::string_view ErrFrameMatrices = "a frame of clip '{}' has {} matrices for {} bones";
inline constexpr std::string_view ErrCount = "{} entries of '{}' exceed the limit of {}";

// Keys of the description.
inline constexpr const char* KeyGuid = "guid";
// Shared by the animation, its bones and its clips.
inline constexpr const char* KeyName = "name";
inline constexpr const char* KeyBones = "bones";
inline constexpr const char* KeyRootBoneIndex = "rootBoneIndex";
inline constexpr const char* KeyClips = "clips";
// Both sides are required, while the lists of bones and clips may be absent.
inline constexpr const char* KeyTextureWidth = "textureWidth";
inline constexpr const char* KeyTextureHeight = "textureHeight";
inline constexpr const char* KeyLodDistances = "lodDistances";
inline constexpr const char* KeySphereRadius = "sphereRadius";
inline constexpr const char* KeyMeshes = "meshes";
inline constexpr const char* KeyMtrls = "mtrls";
inline constexpr const char* KeyBindpose = "bindpose";
inline constexpr const char* KeyParentBoneIndex = "parentBoneIndex";
inline constexpr const char* KeyChildren = "childrenBonesIndices";
inline constexpr const char* KeyIsExposed = "isExposed";
inline constexpr const char* KeyLength = "length";
inline constexpr const char* KeyFps = "fps";
// Stored as a number: 0 is Once and 1 is Loop, with 0 used when absent.
inline constexpr const char* KeyWrapMode = "wrapMode";
inline constexpr const char* KeyFrames = "frames";
inline constexpr const char* KeyPixelSegmentation = "pixelSegmentation";
inline constexpr const char* KeyRootMotionEnabled = "rootMotionEnabled";
inline constexpr const char* KeyIndividualDifference = "individualDifferenceEnabled";
inline constexpr const char* KeyEvents = "events";
// Differs from "matrix" below: this is a frame's list of matrices, that is the single one of a
// joint entry.
inline constexpr const char* KeyMatrices = "matrices";
inline constexpr const char* KeyDeltaPositionQ = "rootMotionDeltaPositionQ";
inline constexpr const char* KeyDeltaPositionL = "rootMotionDeltaPositionL";
inline constexpr const char* KeyDeltaRotation = "rootMotionDeltaRotation";
inline constexpr const char* KeyJointMatrices = "jointMatrices";
inline constexpr const char* KeyBoneIndex = "boneIndex";
inline constexpr const char* KeyMatrix = "matrix";
inline constexpr const char* KeyFrameIndex = "frameIndex";
inline constexpr const char* KeyFunctionName = "functionName";
inline constexpr const char* KeyFloatParam = "floatParam";
inline constexpr const char* KeyIntParam = "intParam";
inline constexpr const char* KeyStringParam = "stringParam";

} // namespace assets::skinning_texts
