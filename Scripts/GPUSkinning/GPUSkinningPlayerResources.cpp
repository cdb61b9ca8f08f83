/*
 * Carries what the players of one asset share: material copies, culling spheres and a clock. The
 * once-per-frame step advances the clock and moves each sphere to its player; the culling group
 * reports visibility changes, which go back to the player with the same index. UpdatePlayingData
 * writes one player's frame, root motion and cross-fade values into a property block.
 */
#include "Scripts/GPUSkinning/GPUSkinningPlayerResources.h"

#include "Platform/Render/Camera.h"
#include "Platform/Render/Shader.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"
#include "Scripts/GPUSkinning/GPUSkinningTexts.h"

namespace {

struct PlayingDataIds {
    int frame = render::Shader::PropertyToID(gpuskinning_texts::kPropFrame);
    int rootMotion = render::Shader::PropertyToID(gpuskinning_texts::kPropRootMotion);
    int frameCrossFade = render::Shader::PropertyToID(gpuskinning_texts::kPropFrameCrossFade);
    int rootMotionCrossFade = render::Shader::PropertyToID(gpuskinning_texts::kPropRootMotionCrossFade);
};

// Filled on first use rather than at load and then kept, so each property name is looked up once
// per process.
const PlayingDataIds& Ids() {
    static const PlayingDataIds ids;
    return ids;
}

} // namespace

GPUSkinningPlayerResources::GPUSkinningPlayerResources() = default;

GPUSkinningPlayerResources::~GPUSkinningPlayerResources() {
    DisposeCullingGroup();
}

void GPUSkinningPlayerResources::UpdateOncePerFrame(float deltaTime) {
    // Marked before the work, so an Update reached from inside this step does not run it a second
    // time.
    executeOncePerFrame.MarkAsExecuted();
    time += deltaTime;
    UpdateCullingBounds();
}

void GPUSkinningPlayerResources::InitMaterials() {
    // A filled cache is kept, so components registering later share the copies made for the first.
    if (!anim || !materialCache.empty())
        return;
    for (const auto& material : anim->mtrls) {
        // A material listed twice gets one copy; null and destroyed entries get none.
        if (!material || material->IsDestroyed() || materialCache.contains(material.get()))
            continue;
        const auto flags =
            static_cast<render::HideFlags>(static_cast<std::uint32_t>(render::HideFlags::DontSaveInEditor) |
                                           static_cast<std::uint32_t>(render::HideFlags::DontSaveInBuild));
        materialCache.emplace(material.get(), std::make_shared<GPUSkinningMaterial>(material, flags, *anim));
    }
}

std::shared_ptr<GPUSkinningMaterial>
GPUSkinningPlayerResources::GetMaterial(const render::Material* originalMtrl) const {
    // The key is the original material's address, so a material that the asset does not list gives
    // null.
    auto found = materialCache.find(originalMtrl);
    return found == materialCache.end() ? nullptr : found->second;
}

// Needs an existing culling group. The count comes from players, so that list must be changed
// before the spheres are; Register and Unregister both keep this order.
void GPUSkinningPlayerResources::SetCullingBuffer() {
    cullingGroup->SetBoundingSpheres(cullingBounds.Buffer());
    cullingGroup->SetBoundingSphereCount(static_cast<int>(players.size()));
}

void GPUSkinningPlayerResources::AddCullingBounds() {
    if (!cullingGroup) {
        cullingGroup = std::make_unique<render::CullingGroup>();
        // The callback captures this, so the group must not outlive the object; the destructor
        // disposes of it.
        cullingGroup->SetStateChanged(
            [this](const render::CullingGroupEvent& event) { OnCullingStateChanged(event); });
    }
    // The new sphere is blank until the next once-per-frame step gives it a position and radius.
    cullingBounds.Add(render::BoundingSphere{});
    SetCullingBuffer();
}

void GPUSkinningPlayerResources::RemoveCullingBounds(std::int32_t index) {
    cullingBounds.RemoveAt(index);
    if (cullingGroup)
        SetCullingBuffer();
}

void GPUSkinningPlayerResources::UpdateCullingBounds() {
    // By index, checked each time: creating a player may register or drop components.
    for (size_t i = 0; i < players.size() && static_cast<std::int32_t>(i) < cullingBounds.Size(); ++i) {
        GPUSkinningPlayer* player = players[i]->GetPlayer();
        if (!player || i >= players.size() || static_cast<std::int32_t>(i) >= cullingBounds.Size())
            continue;
        cullingBounds[static_cast<std::int32_t>(i)] =
            render::BoundingSphere{player->GetPosition(), anim ? anim->sphereRadius : 0.0f};
    }
    render::Camera* main = render::Camera::GetMain();
    // The main camera can change or disappear between frames; the group is touched only when it
    // differs, and no camera also clears the reference point.
    if (cullingGroup && cullingGroup->GetTargetCamera() != main) {
        cullingGroup->SetTargetCamera(main);
        cullingGroup->SetDistanceReferencePoint(main ? &main->GetTransform() : nullptr);
    }
}

void GPUSkinningPlayerResources::OnCullingStateChanged(const render::CullingGroupEvent& event) {
    // Indexes outside the current list are dropped; otherwise the sphere's index is the player's
    // index.
    if (event.index < 0 || static_cast<size_t>(event.index) >= players.size())
        return;
    if (GPUSkinningPlayer* player = players[static_cast<size_t>(event.index)]->GetPlayer())
        player->SetVisible(event.isVisible);
}

void GPUSkinningPlayerResources::UpdatePlayingData(render::MaterialPropertyBlock& mpb,
                                                   const GPUSkinningClip& playingClip, int frameIndex,
                                                   const GPUSkinningFrame& frame, bool rootMotionEnabled,
                                                   const GPUSkinningClip* lastPlayedClip,
                                                   int frameIndexCrossFade, float crossFadeTime,
                                                   float crossFadeProgress) const {
    const PlayingDataIds& ids = Ids();
    const std::int32_t root = anim ? anim->rootBoneIndex : 0;
    mpb.SetVector(ids.frame, glm::vec4(static_cast<float>(frameIndex),
                                       static_cast<float>(playingClip.pixelSegmentation), 0.0f, 0.0f));
    // Root motion needs both the player's and the clip's flag. Without both, the matrix already in
    // the block stays as it was.
    if (rootMotionEnabled && playingClip.rootMotionEnabled)
        mpb.SetMatrix(ids.rootMotion, frame.RootMotionInv(root));
    // Past this point lastPlayedClip is not null and crossFadeTime is above 0, which the
    // dereference and the division in CrossFadeBlendFactor rely on.
    if (!IsCrossFadeBlending(lastPlayedClip, crossFadeTime, crossFadeProgress))
        return;
    const auto& frames = lastPlayedClip->frames;
    // The older clip's frame index is checked here because it indexes that clip's own frame list,
    // which may be shorter than the current one's.
    if (rootMotionEnabled && lastPlayedClip->rootMotionEnabled && frameIndexCrossFade >= 0 &&
        static_cast<size_t>(frameIndexCrossFade) < frames.size())
        mpb.SetMatrix(ids.rootMotionCrossFade,
                      frames[static_cast<size_t>(frameIndexCrossFade)].RootMotionInv(root));
    // The third component is the blend factor: 0.05 into a fade of 0.2 gives 0.25, and at 0.2 it
    // reaches 1.
    mpb.SetVector(ids.frameCrossFade,
                  glm::vec4(static_cast<float>(frameIndexCrossFade),
                            static_cast<float>(lastPlayedClip->pixelSegmentation),
                            CrossFadeBlendFactor(crossFadeProgress, crossFadeTime), 0.0f));
}

void GPUSkinningPlayerResources::DisposeCullingGroup() {
    if (cullingGroup)
        cullingGroup->Dispose();
    cullingGroup.reset();
}

void GPUSkinningPlayerResources::Destroy() {
    anim.reset();
    cullingBounds.Release();
    DisposeCullingGroup();
    // Destroyed explicitly, because a shared pointer held elsewhere would keep a material alive
    // after the cache is cleared.
    for (auto& [original, material] : materialCache)
        material->Destroy();
    materialCache.clear();
    players.clear();
}
