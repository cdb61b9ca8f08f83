/*
 * Checks how a clip length is looked up on a skinned model: the marker text asks for the clip now
 * playing, another text names a clip, and 0 comes back for an unknown name or when there is no
 * player.
 */
#include "Scripts/LuaHost/Extensions/AnimationExtension.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"

#include <string>

namespace {

using X = GPUSkinningPlayerComponentExtension;

TEST_F(SkinningTest, SkinnedLengthsComeFromThePlayingClipOrTheNamedOne) {
    anim = SkinningAsset::Make("figure-guid");
    SkinningAsset::AddClip(*anim, "idle", 1.0f, 30, GPUSkinningWrapMode::Loop);
    SkinningAsset::AddClip(*anim, "run", 0.6f, 30, GPUSkinningWrapMode::Loop);
    GPUSkinningPlayerComponent* model = Model(anim);
    const std::string marker(extensions_texts::kCurrentAnimation);
    // Starting "run" makes the marker give 0.6; a result of 1.0 would mean that the first clip was
    // taken.
    model->GetPlayer()->Play("run");
    EXPECT_FLOAT_EQ(X::GetAnimTime(model, marker), 0.6f);
    EXPECT_FLOAT_EQ(X::GetAnimTime(model, "idle"), 1.0f);
    EXPECT_FLOAT_EQ(X::GetAnimTime(model, "fly"), 0.0f);

    // No component, or a component without an asset and so without a player.
    EXPECT_FLOAT_EQ(X::GetAnimTime(nullptr, marker), 0.0f);
    auto* bare = engine::SceneObject::Create("bare")->AddComponent<GPUSkinningPlayerComponent>();
    EXPECT_FLOAT_EQ(X::GetAnimTime(bare, "idle"), 0.0f);
}

} // namespace
