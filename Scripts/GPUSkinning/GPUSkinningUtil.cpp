/*
 * Derives values from baked skinning assets: a bone texture, frame and time conversions, bone
 * paths and trees, and bounds; it also makes MD5 hex strings. The functions keep no state between
 * calls, so they can be used in any order. A missing asset gives an empty result (null, 0, no
 * value or default bounds). The bone walks follow parent and child indices stored in the bones and
 * check them against the bone count before use.
 */
#include "Scripts/GPUSkinning/GPUSkinningUtil.h"

#include "Platform/Assets/GPUSkinningAnimationFile.h"
#include "Scripts/GPUSkinning/GPUSkinningTexts.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace texts = gpuskinning_texts;

std::shared_ptr<render::Texture2D>
GPUSkinningUtil::CreateTexture2D(const std::vector<std::uint8_t>* textureRawData,
                                 const GPUSkinningAnimation* anim) {
    if (!textureRawData || !anim)
        return nullptr;
    return assets::CreateBoneTexture(*textureRawData, anim->textureWidth, anim->textureHeight,
                                     anim->GetName());
}

int GPUSkinningUtil::NormalizeTimeToFrameIndex(const GPUSkinningClip* clip, float normalizedTime) {
    if (!clip)
        return 0;
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    // A clip of 2 s at 30 fps has 60 frames: t = 1 gives 60 - 1 = 59, the last index, and t = 0.5
    // gives 29.5, cut to 29. The max catches a clip of length 0, where the product would be -1.
    return std::max(0, static_cast<int>(t * (clip->length * static_cast<float>(clip->fps) - 1.0f)));
}

float GPUSkinningUtil::FrameIndexToNormalizedTime(const GPUSkinningClip* clip, int frameIndex) {
    if (!clip)
        return 0.0f;
    const int last = GPUSkinningFrameCount(*clip) - 1;
    // The division below needs at least two frames: 60 frames make last 59, so index 59 maps to
    // 1.0, while a single frame would divide by 0.
    if (last <= 0)
        return 0.0f;
    return static_cast<float>(std::clamp(frameIndex, 0, last)) / static_cast<float>(last);
}

std::optional<std::string> GPUSkinningUtil::BoneHierarchyPath(const GPUSkinningAnimation* anim,
                                                              int boneIndex) {
    return anim ? BoneHierarchyPath(&anim->bones, boneIndex) : std::nullopt;
}

std::optional<std::string> GPUSkinningUtil::BoneHierarchyPath(const std::vector<GPUSkinningBone>* bones,
                                                              int boneIndex) {
    const auto inside = [bones](int index) {
        return index >= 0 && static_cast<size_t>(index) < bones->size();
    };
    // The lambda dereferences bones, so the null test has to come first.
    if (!bones || !inside(boneIndex))
        return std::nullopt;
    std::string path = (*bones)[static_cast<size_t>(boneIndex)].name;
    int parent = (*bones)[static_cast<size_t>(boneIndex)].parentBoneIndex;
    // Bounded by the bone count, so a parent cycle cannot loop for ever.
    for (size_t steps = 0; inside(parent) && steps < bones->size(); ++steps) {
        const GPUSkinningBone& bone = (*bones)[static_cast<size_t>(parent)];
        // The walk goes upwards, so names are put in front: "hand" becomes "arm/hand", then
        // "root/arm/hand". It ends at a parent index outside the list, such as -1.
        path = bone.name + std::string(texts::kPathSeparator) + path;
        parent = bone.parentBoneIndex;
    }
    return path;
}

std::optional<std::string> GPUSkinningUtil::BonesHierarchyTree(const GPUSkinningAnimation* anim) {
    if (!anim || anim->bones.empty())
        return std::nullopt;
    const auto& bones = anim->bones;
    std::string tree;
    std::function<void(int, size_t)> visit = [&](int index, size_t depth) {
        // A tree of n bones has at most n levels, so reaching depth n means the child lists loop;
        // returning there ends the recursion.
        if (index < 0 || static_cast<size_t>(index) >= bones.size() || depth >= bones.size())
            return;
        for (size_t i = 0; i < depth; ++i)
            tree += texts::kTreeIndent;
        tree += bones[static_cast<size_t>(index)].name;
        tree += texts::kTreeLineEnd;
        for (int child : bones[static_cast<size_t>(index)].childrenBonesIndices)
            visit(child, depth + 1);
    };
    visit(anim->rootBoneIndex, 0);
    return tree;
}

engine::Bounds GPUSkinningUtil::CalculateBounds(const GPUSkinningAnimation* anim, float boundsAutoExt) {
    if (!anim || anim->clips.empty() || anim->clips[0].frames.empty())
        return {};
    const GPUSkinningClip& clip = anim->clips[0];
    const GPUSkinningFrame& frame = clip.frames[0];
    // The loop below uses one index for both lists, so there must be one matrix per bone.
    if (anim->bones.empty() || frame.matrices.size() != anim->bones.size())
        return {};
    const glm::mat4 root =
        clip.rootMotionEnabled ? frame.RootMotionInv(anim->rootBoneIndex) : glm::mat4(1.0f);
    // The start values are reversed so that the first point replaces both, for coordinates within
    // 9999 of the origin.
    glm::vec3 min(9999.0f);
    glm::vec3 max(-9999.0f);
    for (size_t i = 0; i < anim->bones.size(); ++i) {
        // Applied from right to left: the bone's origin goes through the inverse bind pose, the
        // frame's matrix, then the root correction. Just the origins are measured, so
        // boundsAutoExt has to make room for the mesh around them.
        const glm::vec3 point = glm::vec3(root * frame.matrices[i] * anim->bones[i].BindposeInv() *
                                          glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const glm::vec3 e(boundsAutoExt);
    return engine::Bounds::FromMinMax(min - e, max + e);
}

std::string GPUSkinningUtil::MD5(std::string_view input) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A failed digest gives an empty string; a successful one gives 32 characters for 16 bytes,
    // even for empty input.
    if (!EVP_Digest(input.data(), input.size(), digest, &length, EVP_md5(), nullptr))
        return {};
    std::string text;
    for (unsigned int i = 0; i < length; ++i)
        text += fmt::format(fmt::runtime(texts::kDigestByteFormat), digest[i]);
    return text;
}
