#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

// Builds small baked assets: two bones (a root and its child), one material, and clips whose frame
// f holds the root moved to (f, 0, 0).
struct SkinningAsset {
    static std::shared_ptr<GPUSkinningAnimation> Make(const std::string& guid);
    // frames = floor(length x fps); with root motion each frame moves the model 1 forward.
    static GPUSkinningClip& AddClip(GPUSkinningAnimation& anim, const std::string& name, float length,
                                    int fps, GPUSkinningWrapMode wrap, bool rootMotion = false);
};

// A clean world; models are objects with a skinning component, created with their player.
class SkinningTest : public EngineTest {
protected:
    void SetUp() override;

    GPUSkinningPlayerComponent* Model(const std::shared_ptr<GPUSkinningAnimation>& anim,
                                      const std::string& name = "Model");
    static GPUSkinningPlayerResources* ResourcesOf(const GPUSkinningAnimation& anim);

    std::shared_ptr<GPUSkinningAnimation> anim;
};

// Records the messages sent by name to its object.
class MessageLog : public engine::Component {
public:
    void Listen(const std::string& name);
    std::vector<std::string> received;
};
