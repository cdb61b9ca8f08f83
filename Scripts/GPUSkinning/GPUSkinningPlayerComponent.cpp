/*
 * Creates one player for the component's asset, starts a clip on it and feeds it scaled frame
 * time. Start, GetPlayer and both Init forms lead to the same guarded creation, so whichever runs
 * first does the work.
 */
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"

#include "Platform/Engine/Time.h"

#include <algorithm>

GPUSkinningPlayerComponentManager& GPUSkinningPlayerComponent::Manager() {
    static GPUSkinningPlayerComponentManager manager;
    return manager;
}

void GPUSkinningPlayerComponent::Init() {
    if (player || !anim)
        return;
    player = std::make_shared<GPUSkinningPlayer>(&GetSceneObject(), Manager().Register(anim, this));
    player->SetRootMotionEnabled(rootMotionEnabled);
    player->SetLODEnabled(lodEnabled);
    player->SetCullingMode(cullingMode);
    if (!anim->clips.empty()) {
        const auto last = static_cast<std::int32_t>(anim->clips.size()) - 1;
        // The index is clamped into the clip list: with 3 clips, 7 plays clip 2 and -1 plays clip
        // 0.
        player->Play(anim->clips[static_cast<size_t>(std::clamp(defaultPlayingClipIndex, 0, last))].name);
    }
}

void GPUSkinningPlayerComponent::Init(std::shared_ptr<GPUSkinningAnimation> animation) {
    // Once a player exists, a different asset passed here is ignored.
    if (player)
        return;
    anim = std::move(animation);
    Init();
}

GPUSkinningPlayer* GPUSkinningPlayerComponent::GetPlayer() {
    if (!player)
        Init();
    return player.get();
}

void GPUSkinningPlayerComponent::Start() {
    Init();
}

void GPUSkinningPlayerComponent::Update() {
    if (player)
        player->AdvanceTime(engine::Time::GetDeltaTime() * speed);
}

void GPUSkinningPlayerComponent::OnDestroy() {
    player.reset();
    anim.reset();
    Manager().Unregister(this);
}
