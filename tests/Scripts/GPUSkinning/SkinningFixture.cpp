/*
 * Builds the animations, models and recordings that the skinning tests share. Assets are assembled
 * directly in memory, so these tests need no package, and a model is a fresh scene object whose
 * component is initialized with such an asset. The remaining helpers look up the resources kept
 * for an asset and turn received messages into text.
 */
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"

#include "Platform/Engine/Random.h"
#include "Platform/Render/Material.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

std::shared_ptr<GPUSkinningAnimation> SkinningAsset::Make(const std::string& guid) {
    auto anim = std::make_shared<GPUSkinningAnimation>("Figure");
    anim->guid = guid;
    GPUSkinningBone root;
    root.name = "Root";
    // Indices refer to positions in anim->bones: the root is 0 and the hand 1, and the parent
    // index below must mirror this list.
    root.childrenBonesIndices = {1};
    GPUSkinningBone hand;
    hand.name = "Hand";
    hand.parentBoneIndex = 0;
    // The bind pose takes model space to bone space, so moving down by 1 places the hand 1 above
    // the root.
    hand.bindpose = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -1.0f, 0.0f));
    anim->bones = {root, hand};
    anim->textureWidth = 8;
    anim->textureHeight = 4;
    anim->mtrls.push_back(std::make_shared<render::Material>(nullptr));
    return anim;
}

// The returned reference points into anim.clips. Adding another clip may reallocate that vector,
// so finish with one clip before adding the next.
GPUSkinningClip& SkinningAsset::AddClip(GPUSkinningAnimation& anim, const std::string& name, float length,
                                        int fps, GPUSkinningWrapMode wrap, bool rootMotion) {
    GPUSkinningClip clip;
    clip.name = name;
    clip.length = length;
    clip.fps = fps;
    clip.wrapMode = wrap;
    clip.rootMotionEnabled = rootMotion;
    // Taken before the clip is appended, so the first clip starts at 0, the second at 100 and so
    // on.
    clip.pixelSegmentation = static_cast<int>(anim.clips.size()) * 100;
    // A fraction of a frame is dropped: 1.25 s at 2 fps gives 2 frames. A product below 1 gives a
    // clip without frames.
    const int frames = static_cast<int>(std::floor(length * static_cast<float>(fps)));
    for (int f = 0; f < frames; ++f) {
        GPUSkinningFrame frame;
        const glm::mat4 root = glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(f), 0.0f, 0.0f));
        frame.matrices = {root, root};
        frame.jointMatrices = {{1, root}};
        frame.rootMotionDeltaPositionL = rootMotion ? 1.0f : 0.0f;
        clip.frames.push_back(frame);
    }
    anim.clips.push_back(std::move(clip));
    return anim.clips.back();
}

void SkinningTest::SetUp() {
    EngineTest::SetUp();
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::InitState(7);
    anim = SkinningAsset::Make("figure-guid");
}

// The scene object owns the component, so callers must not delete the returned pointer.
GPUSkinningPlayerComponent* SkinningTest::Model(const std::shared_ptr<GPUSkinningAnimation>& asset,
                                                const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    auto* component = object->AddComponent<GPUSkinningPlayerComponent>();
    component->Init(asset);
    return component;
}

// Matches by guid, not by address, so assets built with the same guid find the same entry. The
// result is null when no entry matches, and stays owned by the manager's list.
GPUSkinningPlayerResources* SkinningTest::ResourcesOf(const GPUSkinningAnimation& asset) {
    for (const auto& resources : GPUSkinningPlayerComponent::Manager().GetResourcesList()) {
        if (resources->anim && resources->anim->guid == asset.guid)
            return resources.get();
    }
    return nullptr;
}

void MessageLog::Listen(const std::string& name) {
    // The name is captured by copy because the handler runs after Listen has returned.
    RegisterMessage(name, [this, name](const engine::MessageArg& arg) {
        std::string value = arg.GetKind() == engine::MessageArg::Kind::Number
                                ? fmt::format("{}", arg.GetNumber())
                                : arg.GetText();
        received.push_back(name + ":" + value);
    });
}
