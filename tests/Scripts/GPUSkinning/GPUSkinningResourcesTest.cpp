/*
 * Tests what players of the same asset share: material copies, a shader clock, bounding spheres
 * and a culling group, held by the component's static manager under the asset's guid. Components
 * join the shared resources when they get their asset and leave when destroyed, and the last one
 * to leave takes the resources along. Players and spheres go by the same index, so a removal must
 * shift both. Shared work is done by whichever player steps first in an engine frame. The growing
 * list used for such buffers is tested alone at the end.
 */
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraTexts.h"
#include "Scripts/GPUSkinning/GPUSkinningBetterList.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerResources.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Wrap = GPUSkinningWrapMode;

class ResourcesTest : public SkinningTest {
protected:
    void SetUp() override {
        SkinningTest::SetUp();
        SkinningAsset::AddClip(*anim, "idle", 1.0f, 10, Wrap::Loop);
        SkinningAsset::AddClip(*anim, "run", 1.0f, 10, Wrap::Loop);
        anim->sphereRadius = 0.5f;
    }

    // Planes around the box |x| <= 1.2 and |y|, |z| <= 100, normals inwards.
    static std::array<engine::Plane, 6> BoxAroundOrigin() {
        // A point is inside when normal times point plus distance is not negative: the first two
        // planes give x >= -1.2 and x <= 1.2.
        return {engine::Plane({1, 0, 0}, 1.2f),   engine::Plane({-1, 0, 0}, 1.2f),
                engine::Plane({0, 1, 0}, 100.0f), engine::Plane({0, -1, 0}, 100.0f),
                engine::Plane({0, 0, 1}, 100.0f), engine::Plane({0, 0, -1}, 100.0f)};
    }
};

TEST_F(ResourcesTest, ComponentsShareResourcesByAssetGuid) {
    // A separate asset object with the same guid, so sharing cannot depend on the pointer.
    auto twin = SkinningAsset::Make("figure-guid");
    SkinningAsset::AddClip(*twin, "idle", 1.0f, 10, Wrap::Loop);
    auto* first = Model(anim, "First");
    auto* second = Model(twin, "Second");
    auto* other = Model(SkinningAsset::Make("other-guid"), "Other");
    ASSERT_EQ(GPUSkinningPlayerComponent::Manager().GetResourcesList().size(), 2u);
    GPUSkinningPlayerResources* shared = ResourcesOf(*anim);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->players, (std::vector<GPUSkinningPlayerComponent*>{first, second}));
    EXPECT_EQ(shared->anim, anim) << "the first asset of the guid serves";
    ASSERT_EQ(shared->GetMaterialCount(), 1u);
    // Keeps its own hold on the copy, so that its state can still be asked after the resources are
    // gone.
    auto copy = shared->GetMaterial(anim->mtrls[0].get())->GetMaterial(MaterialState::RootOff_BlendOff);
    EXPECT_TRUE(copy->GetEnableInstancing());

    engine::Object::DestroyImmediate(&first->GetSceneObject());
    EXPECT_EQ(ResourcesOf(*anim), shared);
    GPUSkinningPlayer* player = second->GetPlayer();
    // The player that joined first is gone, so the remaining one must be able to do the shared
    // step too.
    player->AdvanceTime(0.25f);
    EXPECT_FLOAT_EQ(player->GetCurrentTime(), 0.25f) << "the other keeps animating";
    EXPECT_FALSE(copy->IsDestroyed());

    // The last user leaves, so the shared pointer must not be followed after this line.
    engine::Object::DestroyImmediate(&second->GetSceneObject());
    EXPECT_EQ(ResourcesOf(*anim), nullptr);
    EXPECT_TRUE(copy->IsDestroyed()) << "the material copies go with the resources";
    EXPECT_EQ(GPUSkinningPlayerComponent::Manager().GetResourcesList().size(), 1u);
    engine::Object::DestroyImmediate(&other->GetSceneObject());
    EXPECT_TRUE(GPUSkinningPlayerComponent::Manager().GetResourcesList().empty());
}

TEST_F(ResourcesTest, RemovingTheFirstOfThreeShiftsTheSpheresAndTheCullingFollows) {
    std::vector<GPUSkinningPlayerComponent*> models;
    for (int i = 0; i < 3; ++i) {
        models.push_back(Model(anim, "Model" + std::to_string(i)));
        models.back()->GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
    }
    GPUSkinningPlayerResources* res = ResourcesOf(*anim);
    // A step by one player refreshes the spheres of all three, including positions set since they
    // were created.
    models[1]->GetPlayer()->AdvanceTime(0.1f);
    ASSERT_EQ(res->GetCullingBounds().Size(), 3);
    EXPECT_EQ(res->GetCullingBounds()[2].position.x, 2.0f);
    EXPECT_EQ(res->GetCullingBounds()[2].radius, 0.5f);

    engine::Object::DestroyImmediate(&models[0]->GetSceneObject());
    // Keeps the test's list in step with the spheres, so that index i means the same model in
    // both.
    models.erase(models.begin());
    ASSERT_EQ(res->GetCullingBounds().Size(), 2);
    EXPECT_EQ(res->GetCullingBounds()[0].position.x, 1.0f);
    EXPECT_EQ(res->GetCullingBounds()[1].position.x, 2.0f);
    EXPECT_EQ(res->GetCullingGroup()->GetBoundingSphereCount(), 2);

    // With radius 0.5 the sphere at x = 1 lies within the 1.2 limit, while the one at x = 2 is 0.8
    // outside it and does not reach in. An index left unshifted would mark the wrong player.
    res->GetCullingGroup()->Cull(BoxAroundOrigin());
    EXPECT_TRUE(models[0]->GetPlayer()->GetVisible()) << "sphere 0 belongs to the model at x = 1";
    EXPECT_FALSE(models[1]->GetPlayer()->GetVisible());
}

TEST_F(ResourcesTest, TheRenderPhaseCullsThePlayersAgainstTheMainCamera) {
    auto* ahead = Model(anim, "Ahead");
    ahead->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    auto* behind = Model(anim, "Behind");
    behind->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::World::RunFrame(0.125f);
    EXPECT_FALSE(ahead->GetPlayer()->GetVisible()) << "no camera, no test";

    engine::SceneObject* eye = engine::SceneObject::Create("Eye");
    // The culling looks for the camera by this tag.
    eye->SetTag(std::string(render::camera_texts::MainCameraTag));
    auto* camera = eye->AddComponent<render::Camera>();
    // The new camera stands at the origin and looks along +z, towards the first model.
    engine::World::RunFrame(0.125f);
    GPUSkinningPlayerResources* res = ResourcesOf(*anim);
    EXPECT_EQ(res->GetCullingGroup()->GetTargetCamera(), camera);
    EXPECT_EQ(res->GetCullingGroup()->GetDistanceReferencePoint(), &eye->GetTransform());
    EXPECT_TRUE(ahead->GetPlayer()->GetVisible());
    EXPECT_FALSE(behind->GetPlayer()->GetVisible());

    // Half a turn about y makes it look along -z, so visibility must be taken away as well as
    // given.
    eye->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    engine::World::RunFrame(0.125f);
    EXPECT_FALSE(ahead->GetPlayer()->GetVisible());
    EXPECT_TRUE(behind->GetPlayer()->GetVisible());
}

TEST_F(ResourcesTest, SharedWorkRunsOncePerEngineFrame) {
    auto* first = Model(anim, "First");
    auto* second = Model(anim, "Second");
    GPUSkinningPlayerResources* res = ResourcesOf(*anim);
    first->GetPlayer()->AdvanceTime(0.1f);
    // Same engine frame as the step above: the player's own time advances, but the shared time
    // stays at 0.1.
    second->GetPlayer()->AdvanceTime(0.1f);
    EXPECT_FLOAT_EQ(res->GetTime(), 0.1f);
    second->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    second->GetPlayer()->AdvanceTime(0.1f);
    EXPECT_EQ(res->GetCullingBounds()[1].position.x, 0.0f) << "the bounds wait for the next frame";

    // A new engine frame opens the shared step again: 0.1 + 0.125 gives 0.225, while the second
    // player has 0.1 + 0.1 + 0.125.
    engine::World::RunFrame(0.125f);
    EXPECT_FLOAT_EQ(res->GetTime(), 0.225f) << "one of the two components did the frame's shared step";
    EXPECT_EQ(res->GetCullingBounds()[1].position.x, 4.0f);
    EXPECT_FLOAT_EQ(second->GetPlayer()->GetCurrentTime(), 0.325f);
}

TEST_F(ResourcesTest, DefaultClipIndexIsClampedAndSpeedScalesTime) {
    struct Case {
        int index;
        const char* clip;
    };
    // The asset has two clips, so -1 is raised to 0 and 2 is lowered to 1.
    for (const Case c : {Case{-1, "idle"}, Case{1, "run"}, Case{2, "run"}}) {
        engine::SceneObject* object = engine::SceneObject::Create("Model");
        auto* component = object->AddComponent<GPUSkinningPlayerComponent>();
        component->anim = anim;
        component->defaultPlayingClipIndex = c.index;
        component->speed = 2.0f;
        // Asked only after the fields are set, because the player it returns already plays the
        // default clip.
        EXPECT_EQ(component->GetPlayer()->GetPlayingClipName(), c.clip) << c.index;
        engine::World::RunFrame(0.125f);
        // The frame's 0.125 s is multiplied by the speed of 2.
        EXPECT_FLOAT_EQ(component->GetPlayer()->GetCurrentTime(), 0.25f);
        engine::Object::DestroyImmediate(object);
    }
    engine::SceneObject* empty = engine::SceneObject::Create("Empty");
    EXPECT_EQ(empty->AddComponent<GPUSkinningPlayerComponent>()->GetPlayer(), nullptr)
        << "no asset, no player";
}

TEST(GPUSkinningBetterListTest, GrowsInStepsAndShiftsOnRemoval) {
    GPUSkinningBetterList<int> list(0);
    list.Add(1);
    EXPECT_EQ(list.Capacity(), 1) << "a step of 0 grows one entry at a time";
    list.Add(2);
    list.Add(3);
    EXPECT_EQ(list.Capacity(), 3);
    list.RemoveAt(0);
    // An index past the end is ignored: the size stays at 2.
    list.RemoveAt(7);
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(list[1], 3);
    // Reads beyond the size but within the capacity, which removal leaves in place.
    EXPECT_EQ(list.Buffer()[2], 0) << "the freed slot is cleared";
    list.Release();
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(list.Buffer(), nullptr);
}

} // namespace
