/*
 * Answers lookups on skinning bones, frames and clips, and works out inverses, the clip index and
 * the referenced meshes and materials on first use. A flag beside each result marks it as ready,
 * and later changes to the source data do not refresh it. The const getters fill these caches
 * without a lock, so first calls must not overlap between threads.
 */
#include "Platform/Assets/GPUSkinningAnimation.h"

#include "Platform/Assets/GPUSkinningTexts.h"
#include "Platform/Engine/AssetReferences.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <algorithm>

namespace assets {

const glm::mat4& GPUSkinningBone::BindposeInv() const {
    if (!bindposeInvInit) {
        bindposeInv = glm::inverse(bindpose);
        bindposeInvInit = true;
    }
    return bindposeInv;
}

// The index counts only on the first call, whose result is kept. Make that call before
// FillJointMatrices, which empties the matrices; afterwards the root bone is not found and the
// identity is kept.
const glm::mat4& GPUSkinningFrame::RootMotionInv(std::int32_t rootBoneIndex) const {
    if (!rootMotionInvInit) {
        const bool present = rootBoneIndex >= 0 && static_cast<size_t>(rootBoneIndex) < matrices.size();
        rootMotionInv =
            present ? glm::inverse(matrices[static_cast<size_t>(rootBoneIndex)]) : glm::mat4(1.0f);
        rootMotionInvInit = true;
    }
    return rootMotionInv;
}

glm::mat4 GPUSkinningFrame::GetJointMatrix(std::int32_t boneIndex) const {
    for (const JointMatrix& joint : jointMatrices) {
        if (joint.boneIndex == boneIndex)
            return joint.matrix;
    }
    return glm::mat4(1.0f);
}

// Keeps only the listed bones: indices 3, 7 and 7 out of 50 matrices leave two joints. An index
// out of range is ignored. A second call finds no matrices and leaves no joints.
void GPUSkinningFrame::FillJointMatrices(const std::vector<std::int32_t>& boneIndices) {
    jointMatrices.clear();
    for (size_t i = 0; i < matrices.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (std::find(boneIndices.begin(), boneIndices.end(), index) != boneIndices.end())
            jointMatrices.push_back({index, matrices[i]});
    }
    matrices.clear();
}

const GPUSkinningClip* GPUSkinningAnimation::GetClip(std::string_view clipName) const {
    if (!clipsByNameBuilt) {
        for (const GPUSkinningClip& clip : clips) {
            // emplace keeps the first clip of a name. The map points into clips, so that vector
            // must not grow or be reordered after the first lookup.
            if (!clipsByName.emplace(clip.name, &clip).second)
                engine::LogSink::Write(
                    engine::LogType::Error,
                    fmt::format(fmt::runtime(skinning_texts::ErrDuplicateClip), GetName(), clip.name));
        }
        clipsByNameBuilt = true;
    }
    // Comes after the index is built, so even a lookup with an empty name reports duplicates.
    if (clipName.empty())
        return nullptr;
    auto found = clipsByName.find(std::string(clipName));
    return found == clipsByName.end() ? nullptr : found->second;
}

namespace {

template <class T>
void ResolveInto(const std::vector<std::string>& locations, std::vector<std::shared_ptr<T>>& into) {
    for (const std::string& location : locations) {
        // A location that gives nothing or another type is skipped, so positions in the result may
        // not match those in the locations.
        if (auto typed = std::dynamic_pointer_cast<T>(engine::AssetReferences::Resolve(location, typeid(T))))
            into.push_back(std::move(typed));
    }
}

} // namespace

void GPUSkinningAnimation::ResolveModel() {
    if (modelResolved)
        return;
    // Set before the work, so locations that did not resolve are not tried again.
    modelResolved = true;
    ResolveInto(meshLocations, meshes);
    ResolveInto(mtrlLocations, mtrls);
}

} // namespace assets
