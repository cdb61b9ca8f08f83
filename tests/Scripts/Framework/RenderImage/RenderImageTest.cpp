/*
 * Exercises the render image pool end to end: taking an image for a UI holder, placing it in a
 * slot, rendering a model into its texture, swiping, backgrounds and release. The fixtures build
 * the manager and its image template from JSON, and the tests then drive the stage, world frames
 * and touches and inspect the resulting state. The manager, pipeline, recorder, layers and tweens
 * are shared statics, so setup and teardown reset state around the tests. A manager must be
 * instantiated before an image can be taken.
 */
#include "tests/Platform/UI/StageFixture.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Engine/Layers.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Render/CameraTypes.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/PipelineCameraData.h"
#include "Platform/Render/RenderComponents.h"
#include "Platform/Render/RenderPipeline.h"
#include "Platform/Render/RenderRecorder.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/GImage.h"
#include "Platform/UI/UITexts.h"
#include "Scripts/Framework/RenderImage/RenderImageLua.h"
#include "Scripts/Framework/RenderImage/RenderImageManager.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kLayer = 9;

// The three Trans fields name children of the same template. The far plane of 30 and the BgImage
// position of 1, 2 are the numbers the background tests check against.
const char* kImageTemplate = R"({
  "name": "RenderImage",
  "components": [
    {"type": "Camera", "enabled": false, "fields": {"farClipPlane": 30}},
    {"type": "RenderImage", "fields": {"ModelTrans": "Model", "BgModelTrans": "BgModel",
                                       "BgImageTrans": "BgImage"}}
  ],
  "children": [
    {"name": "Model"},
    {"name": "BgModel", "active": false},
    {"name": "BgImage", "active": false, "position": [1, 2, 0],
     "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]}
  ]
})";

// The light starts with culling mask 1, so the lighten test can tell an added layer bit from the
// one already there.
const char* kManagerTemplate = R"({
  "name": "Manager",
  "components": [{"type": "RenderImageManager", "fields": {"CommonLight": "Light"}}],
  "children": [{"name": "Light", "components": [{"type": "Light", "fields": {"cullingMask": 1}}]}]
})";

// Base fixture giving a stage, registered component types and a named layer. It does not load the
// manager itself, because one test needs the state before that.
class RenderImageTest : public ui::test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        render::RegisterRenderComponents();
        render::RegisterCameraTypes();
        RegisterRenderImageComponentTypes();
        engine::Layers::SetName(kLayer, "RenderImage");
        render::RenderPipeline::Reset();
    }
    // Tweens, the recorder and layer names outlive a single test, so they are cleared here before
    // the stage goes down; otherwise the next test would inherit them.
    void TearDown() override {
        render::RenderRecorder::Stop();
        tween::TweenManager::Instance().KillAll();
        engine::Layers::Reset();
        StageTest::TearDown();
    }

    // The manager as a loaded instance would be, with the image template set.
    static RenderImageManager& Manager() {
        // Instantiating the template is what makes the manager available through its static
        // functions, so tests that ignore the returned reference still need this call.
        engine::SceneObject* object = engine::Instantiate(nlohmann::json::parse(kManagerTemplate));
        auto* manager = object->GetComponent<RenderImageManager>();
        manager->RenderImageTemplate =
            std::make_shared<assets::TemplateAsset>("RenderImage", nlohmann::json::parse(kImageTemplate));
        return *manager;
    }

    std::shared_ptr<ui::GGraph> Holder(bool onStage = true, float x = 0.0f, float y = 0.0f) {
        auto holder = std::make_shared<ui::GGraph>();
        holder->SetPosition(x, y);
        // The fractional size is deliberate input: textures are expected to come out at 200 by
        // 100, with the fraction dropped.
        holder->SetSize(200.9f, 100.2f);
        if (onStage)
            root().AddChild(holder);
        // Callers such as Get pass on just a raw pointer, so this list keeps the holder alive,
        // above all when it is off the stage and has no parent to own it.
        holders.push_back(holder);
        return holder;
    }

    // Takes an image with no swipe area and a perspective camera, each time for a new holder.
    RenderImage* Get(bool onStage = true, bool hdr = false) {
        return RenderImageManager::GetRenderImage(Holder(onStage).get(), nullptr, false, hdr);
    }

    std::vector<std::shared_ptr<ui::GGraph>> holders;
};

TEST_F(RenderImageTest, NoImageBeforeTheManagerIsLoaded) {
    EXPECT_EQ(RenderImageManager::GetRenderImage(Holder().get(), nullptr, false, false), nullptr);
    // Asking for the manager asset does not yield an instance by itself here; the instance appears
    // once Manager() builds the object.
    RenderImageManager::LoadManagerAsset("ui/RenderImageManager");
    EXPECT_FALSE(RenderImageManager::HasInstance());
    Manager();
    // A null holder gives null even with the manager loaded.
    EXPECT_EQ(RenderImageManager::GetRenderImage(nullptr, nullptr, false, false), nullptr);
    EXPECT_NE(Get(), nullptr);
}

TEST_F(RenderImageTest, SlotsRunTwentyToAThousandThenZeroAndSkipSlotsInUse) {
    RenderImageManager& manager = Manager();
    std::vector<RenderImage*> images;
    // Slots lie 20 apart: image 0 is at 20, image 49 at 50 * 20 = 1000, and image 50 takes the
    // remaining slot at 0, which makes 51 in all.
    for (int i = 0; i < 51; ++i)
        images.push_back(Get());
    EXPECT_EQ(images[0]->GetSceneObject().GetTransform().GetLocalPosition(), glm::vec3(20, -1000, 0));
    EXPECT_EQ(images[49]->GetSceneObject().GetTransform().GetLocalPosition().x, 1000.0f);
    EXPECT_EQ(images[50]->GetSceneObject().GetTransform().GetLocalPosition().x, 0.0f);
    EXPECT_EQ(manager.GetActiveCount(), 51);
    // Only x 40 is free now: the next image skips 20, which is in use.
    images[1]->Release();
    // Two reuses meet here: the pooled object comes back, and it is given the one vacant slot.
    RenderImage* again = Get();
    EXPECT_EQ(again, images[1]);
    EXPECT_EQ(again->GetSceneObject().GetTransform().GetLocalPosition().x, 40.0f);
}

// Checks what happens when there are more images than slots: sharing is spread evenly instead of
// failing or piling up on one slot.
TEST_F(RenderImageTest, PastFiftyOneHeldImagesTheSlotsAreSharedAndAFreedOneIsTakenFirst) {
    Manager();
    auto holder = std::make_shared<ui::GGraph>();
    holder->SetSize(2, 2);
    root().AddChild(holder);
    std::map<float, std::vector<RenderImage*>> bySlot;
    // 1020 is 51 slots times 20, so an even spread leaves exactly 20 images on every slot. One
    // holder serves all of them, since just the positions matter.
    for (int i = 0; i < 1020; ++i) {
        RenderImage* image = RenderImageManager::GetRenderImage(holder.get(), nullptr, false, false);
        ASSERT_NE(image, nullptr);
        bySlot[image->GetSceneObject().GetTransform().GetLocalPosition().x].push_back(image);
    }
    ASSERT_EQ(bySlot.size(), 51u);
    for (const auto& [x, images] : bySlot)
        EXPECT_EQ(images.size(), 20u) << x;
    // All 20 images on x 500 must go before that slot is empty. The next request must then prefer
    // it to the slots still holding 20 each.
    for (RenderImage* image : bySlot[500.0f])
        image->Release();
    RenderImage* next = RenderImageManager::GetRenderImage(holder.get(), nullptr, false, false);
    EXPECT_EQ(next->GetSceneObject().GetTransform().GetLocalPosition().x, 500.0f);
}

TEST_F(RenderImageTest, ReleasedImagesComeBackFirstInFirstOutAndASecondReleaseIsIgnored) {
    RenderImageManager& manager = Manager();
    RenderImage* first = Get();
    RenderImage* second = Get();
    first->Release();
    second->Release();
    // Both repeats target images already in the pool, one through Release and one through
    // PutRenderImage. If either were accepted, the free count would pass 2 and the same image
    // could be handed out twice.
    first->Release();
    RenderImageManager::PutRenderImage(second);
    EXPECT_EQ(manager.GetFreeCount(), 2u);
    EXPECT_EQ(manager.GetActiveCount(), 0);
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
    // The first image released is the first one returned, so the order is that of a queue and not
    // of a stack.
    EXPECT_EQ(Get(), first);
    EXPECT_EQ(Get(), second);
    EXPECT_EQ(manager.GetActiveCount(), 2);
}

TEST_F(RenderImageTest, AnImageOffTheStageWaitsInactiveWithoutATexture) {
    Manager();
    auto holder = Holder(false);
    RenderImage* image = RenderImageManager::GetRenderImage(holder.get(), nullptr, false, false);
    EXPECT_FALSE(image->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(image->GetRenderTexture(), nullptr);
    // The holder gets its display object and a zero pivot at once, even though no texture exists
    // until it joins the stage.
    EXPECT_EQ(holder->GetNativeObject(), image->GetImage());
    EXPECT_EQ(holder->GetPivot(), glm::vec2(0, 0));

    // Joining the stage is what wakes the image: the object becomes active, the texture is made at
    // the holder's size, and the image is marked dirty so that it gets drawn.
    root().AddChild(holder);
    ASSERT_NE(image->GetRenderTexture(), nullptr);
    EXPECT_TRUE(image->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(image->IsDirty());
    const render::RenderTexture& texture = *image->GetRenderTexture();
    EXPECT_EQ(texture.GetWidth(), 200);
    EXPECT_EQ(texture.GetHeight(), 100);
    EXPECT_EQ(texture.GetDepth(), 24);
    EXPECT_EQ(texture.GetAntiAliasing(), 2);
    EXPECT_EQ(texture.GetFormat(), render::RenderTextureFormat::ARGB32);
    // Camera and UI image must share one texture, since the first draws into it and the second
    // shows it.
    EXPECT_EQ(image->GetRenderCamera()->GetTargetTexture(), &texture);
    EXPECT_EQ(image->GetImage()->GetTexture(), &texture);

    // Off the stage the object sleeps and keeps its texture.
    holder->RemoveFromParent();
    // The reference taken earlier stays valid because leaving the stage only puts the object to
    // sleep; the texture is dropped on release.
    EXPECT_FALSE(image->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(image->GetRenderTexture(), &texture);
}

TEST_F(RenderImageTest, HdrUsesTheHighRangeFormatAndPostProcessing) {
    Manager();
    RenderImage* plain = Get(true, false);
    RenderImage* hdr = Get(true, true);
    EXPECT_FALSE(plain->GetPostProcessing());
    EXPECT_TRUE(hdr->GetPostProcessing());
    // HDR changes two things together: the texture format and the post processing flag, which the
    // plain image leaves off.
    EXPECT_EQ(hdr->GetRenderTexture()->GetFormat(), render::RenderTextureFormat::DefaultHDR);
}

TEST_F(RenderImageTest, RenderingAModelViewRestoresTheShadowDistanceAndTheTarget) {
    Manager();
    RenderImage* image = Get();
    image->ShadowDistance = 7.0f;
    // A different active target and shadow distance are set up first, so that a render which
    // failed to put them back would show.
    render::RenderTexture other(16, 16, 0);
    render::RenderTexture::SetActive(&other);
    render::RenderPipeline::SetShadowDistance(50.0f);
    render::RenderRecorder::Start(8);

    image->RenderModelView();

    // Asserted, not just expected, because reading back() from an empty list would be undefined.
    ASSERT_EQ(render::RenderRecorder::Records().size(), 1u);
    const render::RenderRecord& record = render::RenderRecorder::Records().back();
    EXPECT_EQ(record.target.Get(), image->GetRenderTexture());
    // The image's own distance of 7 applies during the render, while the pipeline's value of 50 is
    // in force again afterwards.
    EXPECT_EQ(record.shadowDistance, 7.0f);
    EXPECT_EQ(render::RenderPipeline::GetShadowDistance(), 50.0f);
    EXPECT_EQ(render::RenderTexture::GetActive(), &other);
    // The active target points at a local texture, so it is cleared before that texture goes out
    // of scope.
    render::RenderTexture::SetActive(nullptr);
}

TEST_F(RenderImageTest, EachFrameRendersOnceAndOnceMoreAfterAChange) {
    Manager();
    RenderImage* image = Get();
    render::RenderRecorder::Start(64);
    // The first frame is dirty from the stage addition; the second is not.
    engine::World::RunFrame(1.0f / 60.0f);
    const size_t first = render::RenderRecorder::Records().size();
    render::RenderRecorder::Clear();
    engine::World::RunFrame(1.0f / 60.0f);
    const size_t second = render::RenderRecorder::Records().size();
    // Comparing two frames cancels out whatever both have in common. What remains is the one extra
    // render caused by the dirty flag, which the first frame also clears.
    EXPECT_EQ(first, second + 1);
    EXPECT_FALSE(image->IsDirty());
}

TEST_F(RenderImageTest, AModelGoesOnTheLayerUnderTheModelTransformAndMayBringItsCamera) {
    Manager();
    RenderImage* image = Get();
    engine::SceneObject* model = engine::SceneObject::Create("Hero");
    // The camera sits on a child, so the checks cover both the layer being applied below the root
    // and the camera being found there.
    engine::SceneObject* part = engine::SceneObject::Create("Part", model);
    auto* camera = part->AddComponent<render::Camera>();
    model->GetTransform().SetLocalPosition({3, 0, 0});

    // Passing true lets the model supply the camera. It then replaces the image's own as render
    // camera, is disabled, and draws into the image's texture.
    image->SetModel(model, true);

    EXPECT_EQ(model->GetLayer(), kLayer);
    EXPECT_EQ(part->GetLayer(), kLayer);
    EXPECT_EQ(model->GetTransform().GetParent(), image->ModelTrans.Get());
    // Reparenting keeps the local offset, so a model's own placement carries over under the model
    // transform.
    EXPECT_EQ(model->GetTransform().GetLocalPosition(), glm::vec3(3, 0, 0));
    EXPECT_EQ(image->GetRenderCamera(), camera);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(camera->GetTargetTexture(), image->GetRenderTexture());

    engine::SceneObject* background = engine::SceneObject::Create("Sky");
    image->SetBgModel(background);
    EXPECT_EQ(background->GetTransform().GetParent(), image->BgModelTrans.Get());
    EXPECT_TRUE(image->BgModelTrans->GetSceneObject().IsActiveSelf());

    image->Release();
    // Setting a background model switched its parent on; release must switch it off again or the
    // next user of this pooled image would start with it showing.
    EXPECT_FALSE(image->BgModelTrans->GetSceneObject().IsActiveSelf());
}

TEST_F(RenderImageTest, LightenAddsAndRemovesTheLayerFromTheSharedLight) {
    RenderImageManager& manager = Manager();
    RenderImageManager::LightenRenderImage(true);
    // Adding the layer gives 1 | 512 = 513. The light's existing bit has to survive both calls, so
    // the mask returns to 1 and not to 0.
    EXPECT_EQ(manager.CommonLight->GetCullingMask(), 1 | (1 << kLayer));
    RenderImageManager::LightenRenderImage(false);
    EXPECT_EQ(manager.CommonLight->GetCullingMask(), 1);
}

TEST_F(RenderImageTest, ReleaseToleratesADisposedHolderAndForgetsIt) {
    RenderImageManager& manager = Manager();
    auto holder = Holder();
    RenderImage* image = RenderImageManager::GetRenderImage(holder.get(), nullptr, false, false);
    // The local pointer and the fixture's list both share ownership, so after disposal both are
    // dropped and this test keeps no reference to the holder when Release runs.
    holder->Dispose();
    holder.reset();
    holders.clear();
    image->Release();
    EXPECT_EQ(manager.GetFreeCount(), 1u);
    EXPECT_EQ(image->GetRenderTexture(), nullptr);
    EXPECT_EQ(image->GetImage(), nullptr);
}

// An image can return to the pool by Release or by PutRenderImage, and both paths must cut it off
// from the holder's stage events.
TEST_F(RenderImageTest, APooledImageNoLongerHearsItsFormerHolder) {
    Manager();
    auto released = Holder();
    auto putBack = Holder();
    RenderImage* first = RenderImageManager::GetRenderImage(released.get(), nullptr, false, false);
    RenderImage* second = RenderImageManager::GetRenderImage(putBack.get(), nullptr, false, false);
    first->Release();
    RenderImageManager::PutRenderImage(second);
    // Leaving and rejoining the stage raises the event that would normally wake an image. Both
    // holders are still alive through the local pointers, so a leftover listener would be called.
    for (auto* holder : {released.get(), putBack.get()}) {
        holder->RemoveFromParent();
        root().AddChild(holder->shared_from_this());
    }
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(first->GetRenderTexture(), nullptr);
    EXPECT_FALSE(second->GetSceneObject().IsActiveSelf());
}

TEST_F(RenderImageTest, AnImagePutBackWithoutAReleaseStartsCleanOnItsNextHolder) {
    Manager();
    auto area = Panel("swipeArea", 0, 200, 400, 200);
    auto former = Holder();
    RenderImage* image = RenderImageManager::GetRenderImage(former.get(), area.get(), false, false);
    // An image without a texture keeps the background waiting, which leaves unfinished work behind
    // when the render image is put back without a release.
    auto waiting = std::make_shared<ui::GImage>();
    root().AddChildAt(waiting, 0);
    image->SetBgImage(waiting.get(), nullptr);
    ASSERT_TRUE(image->HasPendingBackground());
    RenderImageManager::PutRenderImage(image);

    auto next = std::make_shared<ui::GGraph>();
    next->SetSize(64, 32);
    root().AddChild(next);
    // With one image in the pool the same object must return. The checks below are therefore about
    // state left from its former holder.
    ASSERT_EQ(RenderImageManager::GetRenderImage(next.get(), nullptr, false, false), image);
    // A texture of the new holder's size, shown by the new holder's image.
    ASSERT_NE(image->GetRenderTexture(), nullptr);
    EXPECT_EQ(image->GetRenderTexture()->GetWidth(), 64);
    EXPECT_EQ(image->GetRenderTexture()->GetHeight(), 32);
    EXPECT_EQ(image->GetImage()->GetTexture(), image->GetRenderTexture());
    EXPECT_EQ(next->GetNativeObject(), image->GetImage());
    // The former holder must lose its display object, as one native image cannot serve two
    // holders.
    EXPECT_EQ(former->GetNativeObject(), nullptr);
    EXPECT_FALSE(image->HasPendingBackground());
    // The former window's swipe area no longer turns the model.
    Press({100, 300});
    Drag({130, 300});
    Release({130, 300});
    // The rotation is still the identity. The 30 unit drag across the old area would have turned
    // the model if its listener had remained.
    EXPECT_EQ(image->ModelTrans->GetLocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(RenderImageTest, AReleaseFromTheHoldersStageEventLeavesTheImagePooledAndAsleep) {
    RenderImageManager& manager = Manager();
    // Both listener orders are tried because Release can run before or after the image reacts to
    // the same stage event. In either order the image must end up asleep and without a texture.
    for (const bool scriptsListenFirst : {true, false}) {
        auto holder = Holder(false);
        RenderImage* image = nullptr;
        // Captures the variable by reference because in the first order the listener is added
        // while image is still null. It is assigned before AddChild raises the event.
        const auto release = [&image](ui::EventContext&) { image->Release(); };
        if (scriptsListenFirst)
            holder->AddEventListener(std::string(ui::texts::EventAddedToStage), release);
        image = RenderImageManager::GetRenderImage(holder.get(), nullptr, false, false);
        if (!scriptsListenFirst)
            holder->AddEventListener(std::string(ui::texts::EventAddedToStage), release);
        root().AddChild(holder);
        EXPECT_FALSE(image->GetSceneObject().IsActiveSelf()) << scriptsListenFirst;
        EXPECT_EQ(image->GetRenderTexture(), nullptr) << scriptsListenFirst;
        EXPECT_EQ(holder->GetNativeObject(), nullptr) << scriptsListenFirst;
        EXPECT_EQ(manager.GetActiveCount(), 0) << scriptsListenFirst;
        // Joining the stage again wakes nothing.
        holder->RemoveFromParent();
        // The script's listener runs again here and releases an image that is already pooled,
        // which must stay without effect.
        root().AddChild(holder);
        EXPECT_FALSE(image->GetSceneObject().IsActiveSelf()) << scriptsListenFirst;
    }
}

TEST_F(RenderImageTest, ASwipeTurnsTheModelWhichCoastsThenSpringsBackAndANewSwipeStopsIt) {
    Manager();
    // Below the holder, which would take touches on its own rectangle.
    auto area = Panel("swipeArea", 0, 200, 400, 200);
    RenderImage* image = RenderImageManager::GetRenderImage(Holder().get(), area.get(), false, false);
    engine::Transform& model = *image->ModelTrans;
    // This is the y component of the rotation quaternion and not an angle. A negative value means
    // a turn in the negative direction about y.
    const auto turnedY = [&model] { return model.GetRotation().y; };
    Press({100, 300});
    Drag({110, 300});
    Drag({130, 300});
    // Swiping right turns the model by -RotateSpeed degrees per unit.
    const float afterMoves = turnedY();
    EXPECT_LT(afterMoves, 0.0f);
    Release({130, 300});
    // The tween is registered on the image object's own transform, not on the model transform that
    // it turns, so the lookup has to use the former.
    const tween::TweenTarget target = tween::TweenTarget::FromObject(image->GetSceneObject().GetTransform());
    ASSERT_TRUE(tween::TweenManager::Instance().IsTweening(target));
    engine::World::RunFrame(1.0f / 60.0f);
    // The model goes on turning the same way after the finger lifts, so the value drops further
    // below the one at release.
    EXPECT_LT(turnedY(), afterMoves);

    // A new swipe stops the coasting as soon as it begins.
    Press({100, 300});
    Drag({120, 300});
    EXPECT_FALSE(tween::TweenManager::Instance().IsTweening(target));

    // Coasting, then the spring-back, bring the model upright again.
    Release({120, 300});
    // The limit of 600 frames, ten seconds at 60 per second, keeps a tween that never ends from
    // hanging the test; the check after the loop reports it.
    for (int i = 0; i < 600 && tween::TweenManager::Instance().IsTweening(target); ++i)
        engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(tween::TweenManager::Instance().IsTweening(target));
    EXPECT_NEAR(turnedY(), 0.0f, 1e-5f);
    // Repeated small turns must leave a unit quaternion, or the model would be scaled or skewed.
    EXPECT_NEAR(glm::length(model.GetRotation()), 1.0f, 1e-5f);
}

// Adds two textureless images and a holder placed at 50, 25, so that part of each image lies
// behind the render image. Tests supply the textures themselves, which decides whether a
// background applies at once or waits.
class BackgroundTest : public RenderImageTest {
protected:
    void SetUp() override {
        RenderImageTest::SetUp();
        Manager();
        holder = Holder(true, 50, 25);
        image = RenderImageManager::GetRenderImage(holder.get(), nullptr, false, false);
        auto shader = std::make_shared<render::Shader>("Background", 1);
        // The template's renderer is created without a material, so one is provided here for the
        // background textures to be set on.
        Quad().GetComponent<render::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<render::Material>(shader));
        // Two 400 x 200 images under the whole root; the render image covers x 50..250, y 25..125.
        for (auto* slot : {&image1, &image2}) {
            *slot = std::make_shared<ui::GImage>();
            (*slot)->SetSize(400, 200);
            root().AddChildAt(*slot, 0);
        }
    }

    engine::SceneObject& Quad() const { return image->BgImageTrans->GetSceneObject(); }
    const render::Mesh* QuadMesh() const { return Quad().GetComponent<render::MeshFilter>()->GetMesh(); }

    std::shared_ptr<ui::GGraph> holder;
    RenderImage* image = nullptr;
    std::shared_ptr<ui::GImage> image1;
    std::shared_ptr<ui::GImage> image2;
    // Same size as the images, so positions on the stage and in the texture correspond one to one.
    render::Texture2D texture1{400, 200};
    render::Texture2D texture2{400, 200};
};

TEST_F(BackgroundTest, APendingBackgroundAppliesOnTheFrameBothTexturesExist) {
    image->SetBgImage(image1.get(), image2.get());
    EXPECT_TRUE(image->HasPendingBackground());
    engine::World::RunFrame(1.0f / 60.0f);
    // One texture is not enough: the wait goes on and the quad stays hidden, so a half finished
    // background is never shown.
    image1->SetTexture(&texture1);
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(image->HasPendingBackground());
    EXPECT_FALSE(Quad().IsActiveSelf());

    image2->SetTexture(&texture2);
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(image->HasPendingBackground());
    ASSERT_TRUE(Quad().IsActiveSelf());
    const render::Mesh* mesh = QuadMesh();
    ASSERT_NE(mesh, nullptr);
    // The mesh keeps no readable copy after upload, which is why the tests look at the uploaded
    // data. Four vertices and six indices make the two triangles of the quad.
    EXPECT_FALSE(mesh->IsReadable());
    EXPECT_EQ(mesh->GetUploadedVertexCount(), 4u);
    EXPECT_EQ(mesh->GetUploadedIndexCount(), 6u);
    const render::Material* material = Quad().GetComponent<render::MeshRenderer>()->GetSharedMaterial();
    EXPECT_EQ(material->GetMainTexture(), &texture1);
    EXPECT_EQ(material->GetTexture("_SecondTex"), &texture2);
    // The quad stands at the camera's far plane, x and y kept.
    EXPECT_EQ(image->BgImageTrans->GetPosition().z, 30.0f);
    EXPECT_EQ(image->BgImageTrans->GetLocalPosition().x, 1.0f);
}

TEST_F(BackgroundTest, TheQuadKeepsItsCornersAndCarriesEachImagesUVs) {
    image1->SetTexture(&texture1);
    // The second image is stored turned: its UVs turn, the corners stay.
    image2->SetRegion(ui::TextureRegion(&texture2, {0, 0, 400, 200}, true));
    image2->SetSize(200, 400);
    image->SetBgImage(image1.get(), image2.get());
    // No frame has run: when the textures already exist, SetBgImage applies the background
    // immediately.
    ASSERT_TRUE(Quad().IsActiveSelf());
    const render::Mesh* mesh = QuadMesh();
    ASSERT_NE(mesh, nullptr);
    const std::vector<glm::vec3> corners{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    EXPECT_EQ(mesh->GetUploadedVertices(), corners);
    EXPECT_EQ(mesh->GetUploadedColors(), std::vector<glm::vec4>(4, glm::vec4(1.0f)));
    // x 50..250 of 400 and y 25..125 (down) of 200: v from 0.375 to 0.875.
    const std::vector<glm::vec4> first{
        {0.125f, 0.375f, 0, 0}, {0.125f, 0.875f, 0, 0}, {0.625f, 0.875f, 0, 0}, {0.625f, 0.375f, 0, 0}};
    // Across, 50 / 400 = 0.125 and 250 / 400 = 0.625. Stage y runs down and v up, so 1 - 125 / 200
    // = 0.375 is the bottom and 1 - 25 / 200 = 0.875 the top.
    EXPECT_EQ(mesh->GetUploadedUVs(0), first);
    // Upright, the second covers x 0.25..1.25 (cut at 1) and v 0.6875..0.9375 of a 200 x 400 display.
    const std::vector<glm::vec4> uvs = mesh->GetUploadedUVs(1);
    ASSERT_EQ(uvs.size(), 4u);
    // For a turned region the stored u is the upright v, and the stored v is 1 minus the upright
    // u. The lower left corner (0.25, 0.6875) becomes (0.6875, 0.75), and the upper right (1,
    // 0.9375) becomes (0.9375, 0).
    EXPECT_NEAR(uvs[0].x, 0.6875f, 1e-5f);
    EXPECT_NEAR(uvs[0].y, 0.75f, 1e-5f);
    EXPECT_NEAR(uvs[2].x, 0.9375f, 1e-5f);
    EXPECT_NEAR(uvs[2].y, 0.0f, 1e-5f);
}

TEST_F(BackgroundTest, ABackgroundThatMissesTheRenderImageHidesTheQuad) {
    image1->SetTexture(&texture1);
    // Far outside x 50..250 and y 25..125, so there is no overlap to show. The request still
    // counts as handled and does not stay pending.
    image1->SetPosition(1000, 1000);
    image->SetBgImage(image1.get(), nullptr);
    EXPECT_FALSE(image->HasPendingBackground());
    EXPECT_FALSE(Quad().IsActiveSelf());
}

TEST_F(BackgroundTest, AnImageDisposedWhileWaitingEndsTheWait) {
    image->SetBgImage(image1.get(), nullptr);
    // The fixture still shares ownership, so the object exists but is disposed. The next frame
    // must notice that and give up, since its texture would never arrive.
    image1->Dispose();
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(image->HasPendingBackground());
}

} // namespace
