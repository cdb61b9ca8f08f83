/*
 * Plays a timeline clip that switches a character's animation by name and checks which animation
 * runs before, during and after the clip. The character is either a state-machine animator or a
 * GPU-skinned model placed under the "hero" reference, and the animator wins when both are there.
 * Time moves in quarter-second frames: the first evaluates time 0, the second reaches the clip
 * start at 0.25 and the fourth its end at 0.75. The tests therefore count frames to know where in
 * the clip they stand.
 */
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Engine/World.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayer.h"
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"
#include "tests/Scripts/Timeline/CustomTracks/CustomTrackFixture.h"

#include <fmt/format.h>

namespace {

class AnimationNameTest : public CustomTrackTest {
protected:
    void SetUp() override {
        CustomTrackTest::SetUp();
        hero = engine::SceneObject::Create("Hero", root);
        // The clip's Root field says "hero"; this maps it to the child object by its path.
        director->SetReferencePath("hero", "Hero");
        skin = SkinningAsset::Make("hero-guid");
        SkinningAsset::AddClip(*skin, "Idle", 1.0f, 10, GPUSkinningWrapMode::Loop);
        SkinningAsset::AddClip(*skin, "Walk", 1.0f, 10, GPUSkinningWrapMode::Loop);
    }

    // Doubled braces are literal JSON braces for fmt; the single pair takes the name of the
    // animation to play after the clip.
    void LoadClip(const char* post) {
        Load(fmt::format(
            R"({{"tracks": [{{"type": "AnimationNameTrack", "clips": [{{"start": 0.25, "duration": 0.5,
            "fields": {{"Animation": "Walk", "AnimationPost": "{}", "Root": "hero", "TransitionTime": 0.2}}}}]}}]}})",
            post));
    }

    animation::Animator* AddAnimator(engine::SceneObject* parent) {
        std::string why;
        // Both states share one looping clip, because the tests ask only for the name of the
        // current state.
        auto controller = animation::AnimatorController::FromJson(
            nlohmann::json::parse(R"({"clips": [{"name": "idle", "length": 1, "loop": true}],
                "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "idle"}]}]})"),
            "hero", why);
        auto* animator = engine::SceneObject::Create("Body", parent)->AddComponent<animation::Animator>();
        animator->SetController(controller);
        return animator;
    }

    GPUSkinningPlayer* AddSkinnedModel(engine::SceneObject* parent) {
        auto* component =
            engine::SceneObject::Create("Skin", parent)->AddComponent<GPUSkinningPlayerComponent>();
        component->Init(skin);
        return component->GetPlayer();
    }

    // A new model plays its first clip.
    static std::string Playing(GPUSkinningPlayer* player) {
        // The dash stands for a player with no clip playing, so a comparison fails with readable
        // text.
        return player->GetPlayingClipName().value_or("-");
    }

    engine::SceneObject* hero = nullptr;
    std::shared_ptr<GPUSkinningAnimation> skin;
};

TEST_F(AnimationNameTest, AnAnimatorUnderRootIsDrivenAndAGPUSkinnedModelBesideItIsNot) {
    animation::Animator* animator = AddAnimator(hero);
    GPUSkinningPlayer* player = AddSkinnedModel(hero);
    // Started explicitly, so that a later "Idle" proves the track left this model alone.
    player->Play("Idle");
    LoadClip("Idle");
    director->Play();
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    // The 0.2 cross-fade is over within the frame's 0.25 s step.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_EQ(Playing(player), "Idle");
    engine::World::RunFrame(0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    engine::World::RunFrame(0.25f);
    // Clip end: the post animation.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(Playing(player), "Idle");
}

TEST_F(AnimationNameTest, AGPUSkinnedModelCrossFadesAndKeepsItsLastAnimationWithoutAPostName) {
    // Each round builds its own model and loads the timeline again, so nothing carries over from
    // the round before.
    for (const char* post : {"Idle", ""}) {
        engine::SceneObject* model = engine::SceneObject::Create("Model", hero);
        GPUSkinningPlayer* player = AddSkinnedModel(model);
        LoadClip(post);
        director->Play();
        engine::World::RunFrame(0.25f);
        EXPECT_EQ(Playing(player), "Idle");
        engine::World::RunFrame(0.25f);
        EXPECT_EQ(Playing(player), "Walk");
        engine::World::RunFrame(0.25f);
        engine::World::RunFrame(0.25f);
        // With a post name that animation must be playing after the clip; without one the clip's
        // own Walk goes on.
        EXPECT_EQ(Playing(player), *post ? post : "Walk") << post;
        director->Stop();
        // Removed at once, so the next round finds only its own model under the hero.
        engine::Object::DestroyImmediate(model);
    }
}

TEST_F(AnimationNameTest, AModelAddedUnderRootDuringTheClipStillStartsTheAnimation) {
    LoadClip("");
    director->Play();
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    // The timeline stands at 0.25, with the clip already started and no model to drive. The next
    // frame, at 0.5, is still inside the clip and must pick the newcomer up.
    GPUSkinningPlayer* player = AddSkinnedModel(hero);
    EXPECT_EQ(Playing(player), "Idle");
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Playing(player), "Walk");
}

} // namespace
