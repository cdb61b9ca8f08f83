#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/MaterialPropertyBlock.h"
#include "Scripts/GPUSkinning/GPUSkinningAnimCallback.h"
#include "Scripts/GPUSkinning/GPUSkinningUtil.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine
namespace render {
class Mesh;
}

class GPUSkinningMesh;
class GPUSkinningPlayerJoint;
class GPUSkinningPlayerResources;

enum class GPUSKinningCullingMode : std::int32_t {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2
};

// A clip whose wrap mode is neither Once nor Loop reached a time or frame computation.
struct GPUSkinningNotImplemented : std::logic_error {
    using std::logic_error::logic_error;
};

// Plays the baked clips of one asset on one model object: clip time, cross-fades, the frame data
// handed to the skinning shader, joints, root motion and clip events (messages by name to the
// model object). Main thread only. An engine object, so script handles to it die with it.
class GPUSkinningPlayer : public engine::Object, public std::enable_shared_from_this<GPUSkinningPlayer> {
    // Frame positions below this convert to int exactly.
    static constexpr float kLargestExactFrame = 16777216.0f;

    // The state every step reads, kept together ahead of the rest.
    const GPUSkinningClip* playingClip = nullptr;
    const GPUSkinningClip* lastPlayingClip = nullptr;
    const GPUSkinningClip* lastDrawnClip = nullptr;
    const GPUSkinningClip* lastPlayedClip = nullptr;
    GPUSkinningPlayerResources* shared = nullptr;
    float time = 0.0f;
    float individualOffset = 0.0f;
    float crossFadeTime = -1.0f;
    float crossFadeProgress = 0.0f;
    float lastPlayedTime = 0.0f;
    int lastPlayingFrameIndex = -1;
    int lastDrawnFrameIndex = -1;
    bool visible = false;
    bool isPlaying = false;
    // Then what a step with a new frame reads.
    bool rootMotionEnabled = false;
    bool lodEnabled = true;
    GPUSKinningCullingMode cullingMode = GPUSKinningCullingMode::CullUpdateTransforms;
    int rootMotionFrameIndex = -1;
    std::vector<engine::Ref<GPUSkinningMesh>> meshes;
    std::optional<std::vector<engine::Ref<GPUSkinningPlayerJoint>>> joints;
    render::MaterialPropertyBlock mpb;

public:
    GPUSkinningPlayer(engine::SceneObject* attachToThisGo, std::shared_ptr<GPUSkinningPlayerResources> res);
    ~GPUSkinningPlayer() override;

    GPUSkinningAnimCallback onAnimStart;
    // Only Once clips end.
    GPUSkinningAnimCallback onAnimEnd;

    void Play(const std::string& clipName);
    void CrossFade(const std::string& clipName, float fadeLength);
    void Stop() { isPlaying = false; }
    void Resume();
    void Update(float timeDelta) { AdvanceTime(timeDelta); }
    void Update_Editor(float) {}
    void SetLODMesh(render::Mesh*) {}
    // One step: draws the frame of the time before dt is added. A player in shared ownership outlives a
    // step whose events or end notice drop its owner.
    void AdvanceTime(float dt);

    const GPUSkinningClip* GetClip(std::string_view clipName) const;
    float GetCurrentTime() const { return playingClip ? GetCurrentTimeOf(*playingClip, time) : time; }
    // 0 without a playing clip. Inline: every step asks.
    int GetFrameIndex() const {
        if (!playingClip)
            return 0;
        const float t = GetCurrentTime();
        if (t == playingClip->length)
            return std::max(GPUSkinningFrameCount(*playingClip) - 1, 0);
        return FrameIndexAt(*playingClip, t);
    }

    float GetTotalTime() const { return playingClip ? playingClip->length : 0.0f; }
    int GetTotalFrame() const { return playingClip ? GPUSkinningFrameCount(*playingClip) : 0; }
    float GetNormalizedTime() const;
    void SetNormalizedTime(float value);
    bool IsTimeAtTheEndOfLoop() const;
    // None without a playing clip.
    std::optional<std::string> GetPlayingClipName() const;
    GPUSkinningWrapMode GetWrapMode() const {
        return playingClip ? playingClip->wrapMode : GPUSkinningWrapMode::Once;
    }
    GPUSKinningCullingMode GetCullingMode() const { return cullingMode; }
    void SetCullingMode(GPUSKinningCullingMode value) { cullingMode = value; }
    bool GetVisible() const { return visible; }
    void SetVisible(bool value) { visible = value; }
    bool GetLODEnabled() const { return lodEnabled; }
    void SetLODEnabled(bool value);
    bool GetRootMotionEnabled() const { return rootMotionEnabled; }
    void SetRootMotionEnabled(bool value);
    // Zero when the model's transform is gone.
    glm::vec3 GetPosition() const;
    glm::vec3 GetLocalPosition() const;
    bool IsPlaying() const { return isPlaying; }
    std::vector<GPUSkinningPlayerJoint*> GetJoints() const;

private:
    struct JointPose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };

    void SetNewPlayingClip(const GPUSkinningClip* clip);
    float GetCurrentTimeOf(const GPUSkinningClip& clip, float t) const {
        CheckWrapMode(clip);
        if (clip.wrapMode == GPUSkinningWrapMode::Loop && clip.individualDifferenceEnabled)
            return t + individualOffset;
        return t;
    }
    // Truncation is floor for the usual non-negative times and much cheaper; far times go out of line.
    static int FrameIndexAt(const GPUSkinningClip& clip, float t) {
        const int count = GPUSkinningFrameCount(clip);
        const float scaled = static_cast<float>(clip.fps) * t;
        if (count > 0 && scaled >= 0.0f && scaled < kLargestExactFrame) [[likely]] {
            const int index = static_cast<int>(scaled);
            return index < count ? index : index % count;
        }
        return FarFrameIndexAt(count, scaled);
    }
    static int FarFrameIndexAt(int count, float scaled);
    int GetCrossFadeFrameIndex() const;
    bool IsCrossFading() const;
    void UpdateInternal(float dt);
    // The rest of a step that shows a new frame or a new clip.
    void UpdateFrame(const GPUSkinningClip* clip, int f);
    void UpdateMeshMaterials();
    void UpdateJoints(const GPUSkinningFrame* blendFrame, const GPUSkinningFrame& frame, float w);
    JointPose GetJointPose(const GPUSkinningFrame& frame, int boneIndex, const glm::mat4& bindposeInv,
                           const GPUSkinningClip& clip) const;
    void ApplyRootMotion(const GPUSkinningFrame* frame, float weight, bool withRotation);
    void UpdateEvents(const GPUSkinningClip& clip, int frameIndex, int lastFrameIndex);
    void InitJoints();
    void InitMeshes();
    // Inline: every step checks; the failure path stays out of line.
    static void CheckWrapMode(const GPUSkinningClip& clip) {
        if (clip.wrapMode != GPUSkinningWrapMode::Once && clip.wrapMode != GPUSkinningWrapMode::Loop)
            [[unlikely]]
            ThrowWrapMode(clip);
    }
    [[noreturn]] static void ThrowWrapMode(const GPUSkinningClip& clip);

    engine::Ref<engine::SceneObject> modelObject;
    engine::Ref<engine::Transform> modelTransform;
    // The owners of what the state above points to.
    std::shared_ptr<GPUSkinningPlayerResources> res;
    std::shared_ptr<GPUSkinningAnimation> anim;
};
