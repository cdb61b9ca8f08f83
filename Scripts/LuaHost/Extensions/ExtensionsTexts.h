#pragma once

#include "Scripts/Common/Utility/GameUtility/GameUtilityTexts.h"

#include <string_view>

namespace extensions_texts {

// The animation name that stands for "what plays now" (the same setting as the data-folder
// replacement text of the file helpers).
inline constexpr std::string_view kCurrentAnimation = game_utility_texts::kDataFolderReplacement;

// The widest UI content, in UI units; wider screens centre it.
inline constexpr int kMaxUIWidth = 720;
// The smallest time scale that animation lengths are divided by.
inline constexpr float kMinTimeScale = 0.01f;

// Lua face.
inline constexpr const char* kTransformExtension = "TransformExtension";
inline constexpr const char* kSceneObjectExtension = "SceneObjectExtension";
inline constexpr const char* kEngineObjectExtension = "EngineObjectExtension";
inline constexpr const char* kAnimatorExtension = "AnimatorExtension";
inline constexpr const char* kGPUSkinningPlayerComponentExtension = "GPUSkinningPlayerComponentExtension";
inline constexpr const char* kSkeletonAnimationExtension = "SkeletonAnimationExtension";
inline constexpr const char* kUIObjectExtension = "UIObjectExtension";
inline constexpr const char* kUITweenExtension = "UITweenExtension";
inline constexpr const char* kVector2Extension = "Vector2Extension";
inline constexpr const char* kVector3Extension = "Vector3Extension";
inline constexpr const char* kVector4Extension = "Vector4Extension";
inline constexpr const char* kBinaryWriterExtension = "BinaryWriterExtension";

inline constexpr std::string_view kErrTweenUpdate = "UITweenExtension: a tween update callback failed: {0}";

} // namespace extensions_texts
