#pragma once

#include "Platform/Engine/Component.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayer.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponentManager.h"

#include <cstdint>
#include <memory>

// Puts a GPU-skinned model into a scene: holds its asset and settings, creates its player before
// the first frame and advances it every frame.
class GPUSkinningPlayerComponent : public engine::Component {
public:
    std::shared_ptr<GPUSkinningAnimation> anim;
    std::int32_t defaultPlayingClipIndex = 0;
    bool rootMotionEnabled = false;
    bool lodEnabled = true;
    GPUSKinningCullingMode cullingMode = GPUSKinningCullingMode::CullUpdateTransforms;
    float speed = 1.0f;

    // Creates the player once; nothing without an asset.
    void Init();
    void Init(std::shared_ptr<GPUSkinningAnimation> animation);
    // Created on first access; none without an asset.
    GPUSkinningPlayer* GetPlayer();
    void DeletePlayer() {}
    void Update_Editor(float) {}

    static GPUSkinningPlayerComponentManager& Manager();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GPUSkinningPlayer> player;
};
