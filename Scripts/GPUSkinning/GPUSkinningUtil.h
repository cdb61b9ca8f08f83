#pragma once

#include "Platform/Assets/GPUSkinningAnimation.h"
#include "Platform/Engine/Bounds.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using GPUSkinningAnimation = assets::GPUSkinningAnimation;
using GPUSkinningClip = assets::GPUSkinningClip;
using GPUSkinningBone = assets::GPUSkinningBone;
using GPUSkinningFrame = assets::GPUSkinningFrame;
using GPUSkinningAnimEvent = assets::GPUSkinningAnimEvent;
using GPUSkinningWrapMode = assets::GPUSkinningWrapMode;

// Helpers on baked skinning assets: the bone texture, frame and time conversion, bone paths, bounds.
class GPUSkinningUtil {
public:
    // None when either is missing or the bytes are fewer than the texture holds (logged).
    static std::shared_ptr<render::Texture2D> CreateTexture2D(const std::vector<std::uint8_t>* textureRawData,
                                                              const GPUSkinningAnimation* anim);
    // 0 without a clip.
    static int NormalizeTimeToFrameIndex(const GPUSkinningClip* clip, float normalizedTime);
    // 0 without a clip or with fewer than two frames.
    static float FrameIndexToNormalizedTime(const GPUSkinningClip* clip, int frameIndex);
    // Bone names from the root down to the bone; none for a missing asset or bones or an index outside them.
    static std::optional<std::string> BoneHierarchyPath(const GPUSkinningAnimation* anim, int boneIndex);
    static std::optional<std::string> BoneHierarchyPath(const std::vector<GPUSkinningBone>* bones,
                                                        int boneIndex);
    // One indented line per bone, depth first from the root bone.
    static std::optional<std::string> BonesHierarchyTree(const GPUSkinningAnimation* anim);
    // The bones of the first frame of the first clip; empty bounds when there is no such frame.
    static engine::Bounds CalculateBounds(const GPUSkinningAnimation* anim, float boundsAutoExt);
    static std::string MD5(std::string_view input);
};

// The frame count of a clip: floor(length x fps), never below 0. Inline: every player step asks.
inline int GPUSkinningFrameCount(const GPUSkinningClip& clip) {
    // Truncation is floor here: lengths and rates are not negative (and a negative product counts 0).
    const float frames = clip.length * static_cast<float>(clip.fps);
    return frames > 0.0f ? static_cast<int>(std::min(frames, 2147483520.0f)) : 0;
}
