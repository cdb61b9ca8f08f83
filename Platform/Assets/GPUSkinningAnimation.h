#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Texture2D.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace assets {

enum class GPUSkinningWrapMode : std::int32_t { Once = 0, Loop = 1 };

struct GPUSkinningBone {
    glm::mat4 bindpose{1.0f};
    std::int32_t parentBoneIndex = -1;
    std::vector<std::int32_t> childrenBonesIndices;
    glm::mat4 animationMatrix{1.0f};
    std::string name;
    std::string guid;
    bool isExposed = false;

    // Inverse of the bind pose, computed once.
    const glm::mat4& BindposeInv() const;

private:
    mutable glm::mat4 bindposeInv{1.0f};
    mutable bool bindposeInvInit = false;
};

struct JointMatrix {
    std::int32_t boneIndex = 0;
    glm::mat4 matrix{1.0f};
};

struct GPUSkinningFrame {
    // One per bone; empty once FillJointMatrices kept only the exposed bones.
    std::vector<glm::mat4> matrices;
    glm::quat rootMotionDeltaPositionQ{1.0f, 0.0f, 0.0f, 0.0f};
    float rootMotionDeltaPositionL = 0.0f;
    glm::quat rootMotionDeltaRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<JointMatrix> jointMatrices;

    // Inverse of the root bone's matrix, cached on first call; the identity for a frame without
    // that matrix (stripped, or an index outside it).
    const glm::mat4& RootMotionInv(std::int32_t rootBoneIndex) const;
    // The first joint entry of that bone, or the identity.
    glm::mat4 GetJointMatrix(std::int32_t boneIndex) const;
    // Keeps the matrices of the listed bones as joint entries, in bone order, and drops the rest.
    void FillJointMatrices(const std::vector<std::int32_t>& boneIndices);

private:
    mutable glm::mat4 rootMotionInv{1.0f};
    mutable bool rootMotionInvInit = false;
};

struct GPUSkinningAnimEvent {
    std::int32_t frameIndex = 0;
    std::string functionName;
    float floatParam = 0.0f;
    std::int32_t intParam = 0;
    std::string stringParam;

    // 1 when this event's frame index is greater, else -1.
    int CompareTo(const GPUSkinningAnimEvent& other) const { return frameIndex > other.frameIndex ? 1 : -1; }
};

struct GPUSkinningClip {
    std::string name;
    float length = 0.0f;
    std::int32_t fps = 0;
    GPUSkinningWrapMode wrapMode = GPUSkinningWrapMode::Once;
    std::vector<GPUSkinningFrame> frames;
    std::int32_t pixelSegmentation = 0;
    bool rootMotionEnabled = false;
    bool individualDifferenceEnabled = false;
    // Ordered by frame index.
    std::vector<GPUSkinningAnimEvent> events;
};

// A baked model: bones, clips whose frames hold bone matrices, and the bone texture the skinning
// shader samples. Read-only at run time; every player of the asset shares it and its caches.
class GPUSkinningAnimation : public engine::Object {
public:
    explicit GPUSkinningAnimation(std::string name = {}) : engine::Object(std::move(name)) {}

    std::string guid;
    std::vector<GPUSkinningBone> bones;
    std::int32_t rootBoneIndex = 0;
    std::vector<GPUSkinningClip> clips;
    std::int32_t textureWidth = 0;
    std::int32_t textureHeight = 0;
    std::shared_ptr<render::Texture2D> texture;
    std::vector<float> lodDistances;
    float sphereRadius = 1.0f;
    std::vector<std::shared_ptr<render::Mesh>> meshes;
    std::vector<std::shared_ptr<render::Material>> mtrls;
    // Asset locations of further meshes and materials, resolved by ResolveModel.
    std::vector<std::string> meshLocations;
    std::vector<std::string> mtrlLocations;

    // Once: appends the objects at meshLocations and mtrlLocations, through the engine's asset
    // references, to meshes and mtrls; a location that does not resolve is left out. Called when a
    // player first needs the model, so reading the asset never loads others.
    void ResolveModel();

    // None for an empty or unknown name. The table is built on the first call; of two clips with
    // one name the first is kept and the second logged.
    const GPUSkinningClip* GetClip(std::string_view clipName) const;

private:
    mutable std::unordered_map<std::string, const GPUSkinningClip*> clipsByName;
    mutable bool clipsByNameBuilt = false;
    bool modelResolved = false;
};

} // namespace assets
