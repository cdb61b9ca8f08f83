/*
 * Turns clip time into a frame index and, when that index or the clip changes, pushes the frame to
 * the property block, meshes, joints, root motion and event receivers. Play and CrossFade go
 * through SetNewPlayingClip, which remembers the outgoing clip so that a fade can blend from it.
 * AdvanceTime then drives each step: UpdateInternal decides whether there is anything new to show,
 * and UpdateFrame shows it. Separate indices record the last frame played, drawn and used for root
 * motion, because a hidden or culled player may do one without the others. Messages and notices
 * can run foreign code that changes the clip or drops the player, so state is read again after
 * them.
 */
#include "Scripts/GPUSkinning/GPUSkinningPlayer.h"

#include "Platform/Engine/MathUtil.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/MeshFilter.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/GPUSkinning/GPUSkinningMesh.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerJoint.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerResources.h"
#include "Scripts/GPUSkinning/GPUSkinningTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace texts = gpuskinning_texts;

namespace {
// A name the animation lacks plays nothing; the log says so, since content and scripts drift apart.
const GPUSkinningClip* ClipToPlay(const GPUSkinningPlayer& player, const GPUSkinningAnimation* anim,
                                  const std::string& clipName) {
    const GPUSkinningClip* clip = player.GetClip(clipName);
    if (!clip)
        Logger::LogError(texts::kErrUnknownClip,
                         anim ? std::string_view(anim->GetName()) : std::string_view(), clipName);
    return clip;
}
} // namespace

// The raw shared pointer stays valid because res owns the same object for the player's whole life.
// The asset must be set before the two Init calls, which read it. Joints come first because
// InitJoints may destroy objects that InitMeshes would otherwise collect.
GPUSkinningPlayer::GPUSkinningPlayer(engine::SceneObject* attachToThisGo,
                                     std::shared_ptr<GPUSkinningPlayerResources> resources)
    : shared(resources.get()), modelObject(attachToThisGo), res(std::move(resources)) {
    if (attachToThisGo)
        modelTransform = engine::Ref<engine::Transform>(&attachToThisGo->GetTransform());
    if (res)
        anim = res->anim;
    InitJoints();
    InitMeshes();
}

GPUSkinningPlayer::~GPUSkinningPlayer() = default;

const GPUSkinningClip* GPUSkinningPlayer::GetClip(std::string_view clipName) const {
    return anim ? anim->GetClip(clipName) : nullptr;
}

void GPUSkinningPlayer::ThrowWrapMode(const GPUSkinningClip& clip) {
    throw GPUSkinningNotImplemented(
        fmt::format(fmt::runtime(texts::kErrWrapMode), static_cast<int>(clip.wrapMode), clip.name));
}

// Needs a clip that is not null. The outgoing time is taken before playingClip and time change,
// since GetCurrentTime reads both.
void GPUSkinningPlayer::SetNewPlayingClip(const GPUSkinningClip* clip) {
    lastPlayedClip = playingClip;
    lastPlayedTime = GetCurrentTime();
    isPlaying = true;
    playingClip = clip;
    time = 0.0f;
    // No real frame is -1, so the next step counts as new even when the same clip restarts, and
    // events on frame 0 can fire.
    rootMotionFrameIndex = -1;
    lastPlayingFrameIndex = -1;
    lastDrawnFrameIndex = -1;
    // Used just for Loop clips with individual differences, so that players started together do
    // not move in step.
    individualOffset = engine::Random::Range(0.0f, clip->length);
    // Called last, so a listener sees the new clip already in place and may start another one.
    onAnimStart(clip->name);
}

void GPUSkinningPlayer::Play(const std::string& clipName) {
    const GPUSkinningClip* clip = ClipToPlay(*this, anim.get(), clipName);
    if (!clip)
        return;
    // A Loop clip that is already running carries on undisturbed; a Once clip starts over on every
    // call, and a stopped clip starts again from time zero.
    if (clip != playingClip || clip->wrapMode == GPUSkinningWrapMode::Once || !isPlaying)
        SetNewPlayingClip(clip);
}

void GPUSkinningPlayer::CrossFade(const std::string& clipName, float fadeLength) {
    // With no clip to fade from, this is a plain Play and the fade length is not used.
    if (!playingClip) {
        Play(clipName);
        return;
    }
    const GPUSkinningClip* clip = ClipToPlay(*this, anim.get(), clipName);
    if (!clip)
        return;
    if (clip != playingClip) {
        // Set before SetNewPlayingClip, whose start notice may itself begin another fade; setting
        // them afterwards would overwrite that one's values.
        crossFadeProgress = 0.0f;
        crossFadeTime = fadeLength;
        SetNewPlayingClip(clip);
    } else if (clip->wrapMode == GPUSkinningWrapMode::Once || !isPlaying) {
        SetNewPlayingClip(clip);
    }
}

void GPUSkinningPlayer::Resume() {
    if (playingClip)
        isPlaying = true;
}

// Handles what FrameIndexAt leaves over: negative, very large or non-finite positions and clips
// without frames.
int GPUSkinningPlayer::FarFrameIndexAt(int count, float scaled) {
    if (count <= 0 || !std::isfinite(scaled))
        return 0;
    // fmod keeps the sign of its input, so negatives are shifted up by count: with 30 frames, -0.5
    // floors to -1 and becomes frame 29.
    const float wrapped = std::fmod(std::floor(scaled), static_cast<float>(count));
    return static_cast<int>(wrapped < 0.0f ? wrapped + static_cast<float>(count) : wrapped);
}

int GPUSkinningPlayer::GetCrossFadeFrameIndex() const {
    if (!lastPlayedClip)
        return 0;
    CheckWrapMode(*lastPlayedClip);
    // A finished Once clip holds its last frame during the fade instead of wrapping. With 30
    // frames at 30 fps and a length of 1, a time of 1.2 gives frame 29, where FrameIndexAt would
    // give 36 % 30 = 6.
    if (lastPlayedClip->wrapMode == GPUSkinningWrapMode::Once && lastPlayedTime >= lastPlayedClip->length)
        return std::max(GPUSkinningFrameCount(*lastPlayedClip) - 1, 0);
    return FrameIndexAt(*lastPlayedClip, lastPlayedTime);
}

float GPUSkinningPlayer::GetNormalizedTime() const {
    if (!playingClip)
        return 0.0f;
    const int last = GPUSkinningFrameCount(*playingClip) - 1;
    // Measured in frames, not in time: frame 15 of 31 gives 15 / 30 = 0.5. A clip of one frame or
    // none gives 0, which avoids dividing by zero.
    return last <= 0 ? 0.0f : static_cast<float>(GetFrameIndex()) / static_cast<float>(last);
}

void GPUSkinningPlayer::SetNormalizedTime(float value) {
    // NaN is refused here because clamp would let it through into time.
    if (!playingClip || std::isnan(value))
        return;
    CheckWrapMode(*playingClip);
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float length = playingClip->length;
    // GetCurrentTime adds individualOffset again, so it is subtracted here. The extra length keeps
    // the stored time from going negative: with length 2, offset 1.5 and value 0.25, time becomes
    // 1.0 and the current time 2.5, half a second into the loop.
    if (playingClip->wrapMode == GPUSkinningWrapMode::Loop && playingClip->individualDifferenceEnabled)
        time = length + v * length - individualOffset;
    else
        time = v * length;
}

bool GPUSkinningPlayer::IsTimeAtTheEndOfLoop() const {
    // A clip without frames never counts as at its end, since frame 0 is compared with -1.
    return playingClip && GetFrameIndex() == GPUSkinningFrameCount(*playingClip) - 1;
}

std::optional<std::string> GPUSkinningPlayer::GetPlayingClipName() const {
    return playingClip ? std::optional<std::string>(playingClip->name) : std::nullopt;
}

void GPUSkinningPlayer::SetLODEnabled(bool value) {
    lodEnabled = value;
    if (res)
        res->LODSettingChanged(this);
}

void GPUSkinningPlayer::SetRootMotionEnabled(bool value) {
    rootMotionEnabled = value;
    // Forgets the frame whose motion was last applied, so a frame handled after the switch is not
    // taken for one already done.
    rootMotionFrameIndex = -1;
}

glm::vec3 GPUSkinningPlayer::GetPosition() const {
    auto* transform = modelTransform.Get();
    return transform ? transform->GetPosition() : glm::vec3(0.0f);
}

glm::vec3 GPUSkinningPlayer::GetLocalPosition() const {
    auto* transform = modelTransform.Get();
    return transform ? transform->GetLocalPosition() : glm::vec3(0.0f);
}

// Joints destroyed since the last update are left out here but stay in the list until UpdateJoints
// removes them. The result is empty when the asset exposes no bone.
std::vector<GPUSkinningPlayerJoint*> GPUSkinningPlayer::GetJoints() const {
    std::vector<GPUSkinningPlayerJoint*> live;
    if (joints) {
        for (const auto& joint : *joints) {
            if (auto* component = joint.Get())
                live.push_back(component);
        }
    }
    return live;
}

bool GPUSkinningPlayer::IsCrossFading() const {
    return GPUSkinningPlayerResources::IsCrossFadeBlending(lastPlayedClip, crossFadeTime, crossFadeProgress);
}

// Small, so that the steps without a new frame stay in the caller.
inline void GPUSkinningPlayer::UpdateInternal(float dt) {
    // Runs before the early returns, so the shared resources are updated even when this player has
    // no clip or no new frame.
    if (shared)
        shared->Update(dt);
    const GPUSkinningClip* clip = playingClip;
    if (!clip)
        return;
    const int f = GetFrameIndex();
    // An unchanged frame is skipped if the player is hidden or has drawn it already. A player that
    // turns visible in mid-frame therefore still gets drawn, although its frame index did not
    // change.
    if (clip == lastPlayingClip && f == lastPlayingFrameIndex &&
        (!visible || (clip == lastDrawnClip && f == lastDrawnFrameIndex)))
        return;
    UpdateFrame(clip, f);
}

void GPUSkinningPlayer::AdvanceTime(float dt) {
    if (!isPlaying || !playingClip)
        return;
    const GPUSkinningClip& clip = *playingClip;
    CheckWrapMode(clip);
    // Listeners and event receivers may destroy the model, and with it the component that owns this.
    std::shared_ptr<GPUSkinningPlayer> keep;
    // A Loop clip without events sends no message and no end notice, so it is spared the cost of
    // the lock.
    if (!clip.events.empty() || clip.wrapMode == GPUSkinningWrapMode::Once)
        keep = weak_from_this().lock();
    if (clip.wrapMode == GPUSkinningWrapMode::Loop) {
        UpdateInternal(dt);
        time += dt;
    } else if (time >= clip.length) {
        // Holds a finished Once clip at exactly its length, which GetFrameIndex maps to the last
        // frame; a later time would wrap to the start.
        time = clip.length;
        UpdateInternal(dt);
    } else {
        UpdateInternal(dt);
        // The clip is read again below because an event receiver may have started another one
        // during UpdateInternal; time then belongs to that clip.
        time += dt;
        // Reaching the length ends the clip; the old time was below it, so this fires once.
        const GPUSkinningClip& now = *playingClip;
        if (now.wrapMode == GPUSkinningWrapMode::Once && time >= now.length) {
            // With length 1.0, a step of 0.03 from 0.98 gives 1.01, which is cut to 1.0. The next
            // step takes the branch above, so no second notice follows.
            time = now.length;
            onAnimEnd(now.name);
        }
    }
    // Both run on after a Once clip has reached its end, so a fade can still finish and the
    // outgoing clip keeps moving under it.
    crossFadeProgress += dt;
    lastPlayedTime += dt;
}

// Draws first, then moves the model, then sends events. Events come last because a receiver may
// replace the clip, while the earlier steps rely on playingClip still being this one.
void GPUSkinningPlayer::UpdateFrame(const GPUSkinningClip* clip, int f) {
    const GPUSkinningFrame* blendFrame = nullptr;
    // Without a fade the new clip has full weight and there is no frame to blend from.
    float w = 1.0f;
    // Only a fade reads the faded-out clip's frame; its wrap mode is checked on every step all the same.
    if (lastPlayedClip)
        CheckWrapMode(*lastPlayedClip);
    int crossFadeFrameIndex = 0;
    if (IsCrossFading()) {
        crossFadeFrameIndex = GetCrossFadeFrameIndex();
        const auto& frames = lastPlayedClip->frames;
        if (static_cast<size_t>(crossFadeFrameIndex) < frames.size())
            blendFrame = &frames[static_cast<size_t>(crossFadeFrameIndex)];
        w = GPUSkinningPlayerResources::CrossFadeBlendFactor(crossFadeProgress, crossFadeTime);
    }
    const GPUSkinningFrame* frame =
        static_cast<size_t>(f) < clip->frames.size() ? &clip->frames[static_cast<size_t>(f)] : nullptr;

    if (frame && (visible || cullingMode == GPUSKinningCullingMode::AlwaysAnimate)) {
        if (shared)
            shared->UpdatePlayingData(mpb, *clip, f, *frame, rootMotionEnabled, lastPlayedClip,
                                      crossFadeFrameIndex, crossFadeTime, crossFadeProgress);
        UpdateMeshMaterials();
        if (joints)
            UpdateJoints(blendFrame, *frame, w);
        // Recorded only when drawn, which lets UpdateInternal notice a frame that was played while
        // hidden.
        lastDrawnClip = clip;
        lastDrawnFrameIndex = f;
    }
    // The index check keeps a frame that is shown again, for instance on becoming visible, from
    // moving the model twice.
    if (frame && clip->rootMotionEnabled && rootMotionEnabled && f != rootMotionFrameIndex &&
        cullingMode != GPUSKinningCullingMode::CullCompletely) {
        rootMotionFrameIndex = f;
        // The outgoing clip moves the model first, before the new clip's rotation changes the
        // forward direction it reads. With w = 0.25 it adds 75% of its own distance and the new
        // clip 25%; the new clip alone turns the model.
        ApplyRootMotion(blendFrame, 1.0f - w, false);
        ApplyRootMotion(frame, w, true);
    }
    if (!clip->events.empty()) {
        UpdateEvents(*clip, f, lastPlayingFrameIndex);
        // A receiver that started another clip left it to fire its events from its first frame.
        if (playingClip != clip)
            return;
    }
    // Stored after the events, which need the previous frame index to know which of them are due.
    lastPlayingClip = clip;
    lastPlayingFrameIndex = f;
}

void GPUSkinningPlayer::UpdateMeshMaterials() {
    // The blending copy is used only during a fade; afterwards the next new frame switches the
    // renderers back.
    const MaterialState state = res && playingClip && IsCrossFading()
                                    ? MaterialState::RootOff_BlendOn_CrossFadeRootOff
                                    : MaterialState::RootOff_BlendOff;
    for (const auto& mesh : meshes) {
        if (auto* component = mesh.Get())
            component->UpdateMaterial(state, mpb);
    }
}

// Splits a matrix into position, rotation and scale. The caller must have checked boneIndex and
// the asset, since neither is tested here.
GPUSkinningPlayer::JointPose GPUSkinningPlayer::GetJointPose(const GPUSkinningFrame& frame, int boneIndex,
                                                             const glm::mat4& bindposeInv,
                                                             const GPUSkinningClip& clip) const {
    glm::mat4 m = frame.GetJointMatrix(boneIndex) * bindposeInv;
    if (clip.rootMotionEnabled && rootMotionEnabled)
        m = frame.RootMotionInv(anim->rootBoneIndex) * m;
    JointPose pose;
    // The fourth column is the translation, and the lengths of the first three are the scale.
    // Rotation comes from the third as forward and the second as up.
    pose.position = glm::vec3(m[3]);
    const glm::vec3 forward(m[2]);
    const glm::vec3 up(m[1]);
    // A forward axis of nearly zero length gives no direction to look along, so the rotation falls
    // back to identity.
    pose.rotation = glm::dot(forward, forward) < engine::math::kVectorEqualSquared
                        ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                        : engine::Transform::LookRotation(forward, up);
    pose.scale = glm::vec3(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(forward));
    return pose;
}

void GPUSkinningPlayer::UpdateJoints(const GPUSkinningFrame* blendFrame, const GPUSkinningFrame& frame,
                                     float w) {
    if (!joints || !anim)
        return;
    w = std::clamp(w, 0.0f, 1.0f);
    for (size_t i = 0; i < joints->size();) {
        GPUSkinningPlayerJoint* joint = (*joints)[i].Get();
        engine::Transform* transform = joint ? joint->GetJointTransform() : nullptr;
        if (!transform) {
            // The index stays put after an erase, because the next joint has moved into this slot.
            joints->erase(joints->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        const int boneIndex = joint->GetBoneIndex();
        if (boneIndex < 0 || static_cast<size_t>(boneIndex) >= anim->bones.size())
            continue;
        const glm::mat4& bindposeInv = anim->bones[static_cast<size_t>(boneIndex)].BindposeInv();
        // Each pose is built with its own clip, since root motion may be enabled in one and not in
        // the other.
        JointPose pose = GetJointPose(frame, boneIndex, bindposeInv, *playingClip);
        if (blendFrame && lastPlayedClip) {
            const JointPose from = GetJointPose(*blendFrame, boneIndex, bindposeInv, *lastPlayedClip);
            // A weight of 0 keeps the outgoing pose and 1 the new one: from 2 to 6 with w = 0.25
            // gives 3.
            pose.position = from.position + (pose.position - from.position) * w;
            pose.scale = from.scale + (pose.scale - from.scale) * w;
            const glm::quat r = from.rotation + (pose.rotation - from.rotation) * w;
            // A weighted sum of two unit quaternions is generally shorter than one, so it is
            // brought back to unit length.
            pose.rotation = glm::normalize(r);
        }
        transform->SetLocalPosition(pose.position);
        transform->SetLocalRotation(pose.rotation);
        transform->SetLocalScale(pose.scale);
    }
}

void GPUSkinningPlayer::ApplyRootMotion(const GPUSkinningFrame* frame, float weight, bool withRotation) {
    auto* transform = modelTransform.Get();
    if (!frame || !transform)
        return;
    const glm::vec3 direction = frame->rootMotionDeltaPositionQ * transform->GetForward();
    // The weight scales the distance alone; the rotation below is applied in full.
    transform->Translate(direction * frame->rootMotionDeltaPositionL * weight, true);
    if (withRotation)
        transform->SetRotation(transform->GetRotation() * frame->rootMotionDeltaRotation);
}

// After a wrap or a restart (the last frame lies beyond this one) the events up to this frame fire;
// those between the last frame and the clip's end are lost when one step crosses the wrap.
void GPUSkinningPlayer::UpdateEvents(const GPUSkinningClip& clip, int frameIndex, int lastFrameIndex) {
    if (clip.events.empty())
        return;
    auto* model = modelObject.Get();
    if (!model)
        return;
    // A copy: a receiver may start another clip or destroy the model.
    const std::shared_ptr<GPUSkinningAnimation> keep = anim;
    for (const GPUSkinningAnimEvent& event : clip.events) {
        // Stopping here relies on the events being sorted by ascending frame index.
        if (event.frameIndex > frameIndex)
            break;
        // Going from frame 10 to 13 fires events 11 to 13. Going from 28 to 2 after a wrap skips
        // this test and fires events 0 to 2. The same frame shown again fires nothing.
        if (lastFrameIndex <= frameIndex && event.frameIndex <= lastFrameIndex)
            continue;
        if (event.functionName.empty())
            continue;
        engine::MessageArg arg =
            event.floatParam != 0.0f ? engine::MessageArg(static_cast<double>(event.floatParam))
            : event.intParam != 0    ? engine::MessageArg(static_cast<double>(event.intParam))
                                     : engine::MessageArg(event.stringParam);
        // Looked up again for each event, since the previous receiver may have destroyed the
        // model.
        model = modelObject.Get();
        if (!model)
            return;
        model->SendMessage(event.functionName, arg, false);
    }
}

// Matches the asset's exposed bones to joints already under the model by object name and creates
// those that are lacking. If no bone is exposed, joints stays unset and UpdateFrame skips the
// joint step.
void GPUSkinningPlayer::InitJoints() {
    auto* model = modelObject.Get();
    if (joints || !model || !anim)
        return;
    std::vector<GPUSkinningPlayerJoint*> collected =
        model->GetComponentsInChildren<GPUSkinningPlayerJoint>(true);
    for (size_t i = 0; i < anim->bones.size(); ++i) {
        const GPUSkinningBone& bone = anim->bones[i];
        if (!bone.isExposed)
            continue;
        if (!joints)
            joints.emplace();
        const auto index = static_cast<std::int32_t>(i);
        auto match = std::find_if(collected.begin(), collected.end(), [&](GPUSkinningPlayerJoint* joint) {
            return joint->GetSceneObject().GetName() == bone.name;
        });
        if (match != collected.end()) {
            GPUSkinningPlayerJoint* joint = *match;
            if (joint->GetBoneIndex() != index)
                joint->Init(index, bone.guid);
            joints->emplace_back(joint);
            // Removed so that a second bone of the same name cannot take the same joint, and so
            // that what remains in the list is stale.
            collected.erase(match);
            continue;
        }
        engine::SceneObject* object = engine::SceneObject::Create(bone.name);
        object->GetTransform().SetParent(&model->GetTransform(), true);
        object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        object->GetTransform().SetLocalScale(glm::vec3(1.0f));
        auto* joint = object->AddComponent<GPUSkinningPlayerJoint>();
        joint->Init(index, bone.guid);
        joints->emplace_back(joint);
    }
    // Joints that name no exposed bone go; their children stay with the model.
    for (GPUSkinningPlayerJoint* stale : collected) {
        engine::Transform& staleTransform = stale->GetTransform();
        // Each move shortens the child list, so the first child is taken until none is left. The
        // children must leave before the destroy, which would take them along, possibly with a
        // stale joint still to come in this loop.
        while (staleTransform.GetChildCount() > 0) {
            engine::Transform* child = staleTransform.GetChild(0);
            child->SetParent(&model->GetTransform(), true);
            child->SetLocalPosition(glm::vec3(0.0f));
        }
        engine::Object::DestroyImmediate(&stale->GetSceneObject());
    }
}

void GPUSkinningPlayer::InitMeshes() {
    auto* model = modelObject.Get();
    if (!model)
        return;
    for (GPUSkinningMesh* mesh : model->GetComponentsInChildren<GPUSkinningMesh>(true))
        meshes.emplace_back(mesh);
    // Only a model without any skinning mesh gets one made for it, from the asset's first mesh and
    // first material.
    if (meshes.empty() && anim && !anim->meshes.empty() && anim->meshes[0]) {
        const std::string& meshName = anim->meshes[0]->GetName();
        const size_t cut = meshName.rfind(texts::kMeshNameSeparator);
        // The part after the last separator becomes the object's name; a name without a separator
        // is used whole.
        engine::SceneObject* object = engine::SceneObject::Create(
            cut == std::string::npos ? meshName : meshName.substr(cut + 1), model);
        object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        // Filter and renderer have to exist before Init below, which looks them up once and does
        // not search again.
        object->AddComponent<render::MeshFilter>();
        object->AddComponent<render::MeshRenderer>();
        auto* mesh = object->AddComponent<GPUSkinningMesh>();
        mesh->mesh = anim->meshes[0];
        mesh->material = anim->mtrls.empty() ? nullptr : anim->mtrls[0];
        meshes.emplace_back(mesh);
    }
    for (const auto& entry : meshes) {
        GPUSkinningMesh* mesh = entry.Get();
        if (!mesh)
            continue;
        // Without resources the mesh gets no skinning material, and its later UpdateMaterial calls
        // do nothing.
        mesh->Init(mesh->mesh, res ? res->GetMaterial(mesh->material.get()) : nullptr);
    }
}
