#pragma once

#include "Platform/Render/CullingGroup.h"
#include "Platform/Render/MaterialPropertyBlock.h"
#include "Scripts/GPUSkinning/GPUSkinningBetterList.h"
#include "Scripts/GPUSkinning/GPUSkinningExecuteOncePerFrame.h"
#include "Scripts/GPUSkinning/GPUSkinningMaterial.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

class GPUSkinningPlayer;
class GPUSkinningPlayerComponent;

// What every player of one asset shares: the material copies, one culling group with a bounding
// sphere per player, and the work that runs once per frame.
class GPUSkinningPlayerResources {
public:
    static constexpr std::int32_t kCullingBoundsStep = 100;

    GPUSkinningPlayerResources();
    ~GPUSkinningPlayerResources();
    GPUSkinningPlayerResources(const GPUSkinningPlayerResources&) = delete;
    GPUSkinningPlayerResources& operator=(const GPUSkinningPlayerResources&) = delete;

    std::shared_ptr<GPUSkinningAnimation> anim;
    // Entry i owns bounding sphere i.
    std::vector<GPUSkinningPlayerComponent*> players;

    // The once-per-frame step: time, then the bounding spheres and the culling camera. Every player
    // step calls this, so the frame check is inline.
    void Update(float deltaTime) {
        if (executeOncePerFrame.CanBeExecute())
            UpdateOncePerFrame(deltaTime);
    }
    void InitMaterials();
    std::shared_ptr<GPUSkinningMaterial> GetMaterial(const render::Material* originalMtrl) const;
    void AddCullingBounds();
    void RemoveCullingBounds(std::int32_t index);
    void LODSettingChanged(GPUSkinningPlayer*) {}

    void UpdatePlayingData(render::MaterialPropertyBlock& mpb, const GPUSkinningClip& playingClip,
                           int frameIndex, const GPUSkinningFrame& frame, bool rootMotionEnabled,
                           const GPUSkinningClip* lastPlayedClip, int frameIndexCrossFade,
                           float crossFadeTime, float crossFadeProgress) const;
    // Inline: every new frame of every player asks.
    static bool IsCrossFadeBlending(const GPUSkinningClip* lastPlayedClip, float crossFadeTime,
                                    float crossFadeProgress) {
        return lastPlayedClip && crossFadeTime > 0.0f && crossFadeTime >= crossFadeProgress;
    }
    static float CrossFadeBlendFactor(float crossFadeProgress, float crossFadeTime) {
        return std::clamp(crossFadeProgress / crossFadeTime, 0.0f, 1.0f);
    }

    void Destroy();
    float GetTime() const { return time; }
    void SetTime(float value) { time = value; }

    render::CullingGroup* GetCullingGroup() const { return cullingGroup.get(); }
    const GPUSkinningBetterList<render::BoundingSphere>& GetCullingBounds() const { return cullingBounds; }
    size_t GetMaterialCount() const { return materialCache.size(); }

private:
    void UpdateOncePerFrame(float deltaTime);
    void UpdateCullingBounds();
    void OnCullingStateChanged(const render::CullingGroupEvent& event);
    void SetCullingBuffer();
    void DisposeCullingGroup();

    std::unordered_map<const render::Material*, std::shared_ptr<GPUSkinningMaterial>> materialCache;
    std::unique_ptr<render::CullingGroup> cullingGroup;
    GPUSkinningBetterList<render::BoundingSphere> cullingBounds{kCullingBoundsStep};
    GPUSkinningExecuteOncePerFrame executeOncePerFrame;
    float time = 0.0f;
};
