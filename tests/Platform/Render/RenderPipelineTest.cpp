/*
 * Drives cameras through the render pipeline and checks what was drawn, in which order and with
 * which state. Most tests start the RenderRecorder, render one camera directly or run a whole
 * frame, and then read the records; recording has to be started before the render that is to be
 * seen. Other tests hook in through begin and end listeners or through renderer features, whose
 * passes are queued per camera and run by event. The later tests disturb a render from inside, by
 * throwing, by rendering again or by destroying objects, and check that the pipeline is usable
 * afterwards.
 */
#include "Platform/Engine/Layers.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Render/CameraTypes.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/PipelineCameraData.h"
#include "Platform/Render/ScriptableRenderer.h"
#include "Platform/Render/Shader.h"
#include "tests/Platform/Render/CameraFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace render {
namespace {

using ::testing::ElementsAre;

// Writes what it is asked into a journal: one pass per camera, enqueued at a chosen event.
class JournalFeature : public RendererFeature {
public:
    // The name is copied into the base class, not moved, because the pass needs it too. The
    // journal is held by reference and must outlive the feature, since Dispose still writes to it.
    JournalFeature(std::string name, RenderPassEvent event, std::vector<std::string>& journal)
        : RendererFeature(name), journal(journal), pass(name, event, journal) {}

    void Create() override { journal.push_back(GetName() + ":Create"); }
    void AddRenderPasses(ScriptableRenderer& renderer, Camera& camera) override {
        journal.push_back(GetName() + ":Add " + camera.GetSceneObject().GetName());
        // The pass is enqueued as a pointer to a member, so the feature must stay alive until the
        // renderer has executed it.
        renderer.EnqueuePass(&pass);
    }
    void Dispose() override { journal.push_back(GetName() + ":Dispose"); }

private:
    class Pass : public RenderPass {
    public:
        Pass(const std::string& name, RenderPassEvent event, std::vector<std::string>& journal)
            : RenderPass(name, event), journal(journal) {}
        // The draw count in the entry shows that the draw list is already built when passes run,
        // even for a pass placed before the opaque objects.
        void Execute(const RenderingData& data) override {
            journal.push_back(GetName() + ":Execute " + std::to_string(data.draws.size()) + " draws");
        }

    private:
        std::vector<std::string>& journal;
    };

    std::vector<std::string>& journal;
    Pass pass;
};

class RenderPipelineTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        // The two materials differ in their shader's render queue, which is the first key of the
        // draw order.
        opaque = std::make_shared<Material>(Shader::Register("Test/Opaque", 1, queues::Geometry));
        transparent = std::make_shared<Material>(Shader::Register("Test/Glass", 1, queues::Transparent));
    }
    void TearDown() override {
        Shader::ClearRegistry();
        CameraTest::TearDown();
    }

    // Creates an object with one mesh renderer. A null material is allowed and is used by tests to
    // check how such a renderer is queued.
    MeshRenderer* NewRenderer(const std::string& name, int layer, const std::shared_ptr<Material>& material,
                              int sortingOrder = 0) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetLayer(layer);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        renderer->SetSortingOrder(sortingOrder);
        return renderer;
    }

    // Reads names through the recorded renderer handles, so it works only while those renderers
    // exist.
    static std::vector<std::string> DrawnNames(const RenderRecord& record) {
        std::vector<std::string> names;
        for (const DrawRecord& draw : record.draws)
            names.push_back(draw.renderer->GetSceneObject().GetName());
        return names;
    }

    // Uses the name stored in each record, so it also works for cameras that have been destroyed
    // since.
    static std::vector<std::string> RenderedCameras() {
        std::vector<std::string> names;
        for (const RenderRecord& record : RenderRecorder::Records())
            names.push_back(record.cameraName);
        return names;
    }

    std::shared_ptr<Material> opaque;
    std::shared_ptr<Material> transparent;
};

TEST_F(RenderPipelineTest, DrawListCullsByMaskAndActivityAndOrdersByQueueThenSortingOrder) {
    // Glass has a negative sorting order but still ends up last, because the queue is compared
    // before the sorting order.
    NewRenderer("glass", 0, transparent, -5);
    NewRenderer("late", 0, opaque, 3);
    NewRenderer("last", 0, opaque, 300);
    NewRenderer("first", 0, opaque, -300);
    NewRenderer("early", 0, opaque, -1);
    // With equal queue and sorting order, the renderer created first is drawn first.
    NewRenderer("tie-first", 0, opaque, 0);
    NewRenderer("tie-second", 0, opaque, 0);
    NewRenderer("other-layer", 8, opaque);
    NewRenderer("disabled", 0, opaque)->SetEnabled(false);
    NewRenderer("inactive", 0, opaque)->GetSceneObject().SetActive(false);
    // A renderer without a material is drawn as if in the geometry queue, so its order of 100 puts
    // it between late at 3 and last at 300.
    NewRenderer("no-material", 0, nullptr, 100);

    Camera* camera = NewCamera("camera");
    // The mask admits every layer except 8, which leaves out other-layer. The second render below
    // inverts this and draws that object alone.
    camera->SetCullingMask(~engine::Layers::MaskOf(8));
    RenderRecorder::Start(4);
    ASSERT_TRUE(camera->Render());
    ASSERT_EQ(RenderRecorder::Records().size(), 1u);
    EXPECT_THAT(
        DrawnNames(RenderRecorder::Records()[0]),
        ElementsAre("first", "early", "tie-first", "tie-second", "late", "no-material", "last", "glass"));

    camera->SetCullingMask(engine::Layers::MaskOf(8));
    camera->Render();
    // Records are kept in render order, so index 1 is the second render since Start.
    const RenderRecord& onlyLayer8 = RenderRecorder::Records()[1];
    EXPECT_THAT(DrawnNames(onlyLayer8), ElementsAre("other-layer"));
    EXPECT_EQ(onlyLayer8.draws[0].material.Get(), opaque.get());
    EXPECT_EQ(onlyLayer8.draws[0].queue, queues::Geometry);
}

TEST_F(RenderPipelineTest, LongDrawListsKeepTheSameOrder) {
    struct Expected {
        int queue, sortingOrder;
        std::uint64_t sequence;
        const Renderer* renderer;
    };
    std::vector<Expected> expected;
    const std::shared_ptr<Material> materials[] = {opaque, transparent, nullptr};
    // Materials rotate through opaque, transparent and none, and the multiplication scatters the
    // sorting orders between -2000 and 2000. For i = 1 the material is transparent and the order
    // is 7919 % 4001 - 2000 = 1918. As 4001 is prime and i stays below it, no order is requested
    // twice.
    for (int i = 0; i < 700; ++i) {
        const std::shared_ptr<Material>& material = materials[(i * 7) % 3];
        MeshRenderer* renderer = NewRenderer("r", 0, material, (i * 7919) % 4001 - 2000);
        // A missing material is expected in the geometry queue, as in the short list above.
        expected.push_back({material ? material->GetRenderQueue() : queues::Geometry,
                            renderer->GetSortingOrder(), renderer->GetSequence(), renderer});
    }
    // Computes the expected order independently of the pipeline. The sequence number comes last as
    // a tie-breaker, because std::sort does not keep equal elements in their original order.
    std::sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
        return std::tie(a.queue, a.sortingOrder, a.sequence) < std::tie(b.queue, b.sortingOrder, b.sequence);
    });
    std::vector<Draw> draws;
    // The list is built directly, without a camera, so neither a camera's mask nor the recorder
    // has a part in the result.
    BuildDrawList(engine::Layers::kEverything, draws);
    ASSERT_EQ(draws.size(), expected.size());
    for (size_t i = 0; i < draws.size(); ++i) {
        // The assertion stops at the first mismatch and prints its index, since one misplaced
        // entry usually shifts many that follow.
        ASSERT_EQ(draws[i].renderer, expected[i].renderer) << i;
        EXPECT_EQ(draws[i].Queue(), expected[i].queue);
        EXPECT_EQ(draws[i].SortingOrder(), expected[i].sortingOrder);
    }
}

TEST_F(RenderPipelineTest, RenderPhaseRendersBaseCamerasByDepthThenCreationEachWithItsOverlays) {
    // Cameras are created out of depth order on purpose. This one comes first but has depth 1 and
    // renders last, while the two ties keep the default depth and fall back to creation order.
    Camera* late = NewCamera("late");
    late->SetDepth(1);
    Camera* first = NewCamera("first");
    first->SetDepth(-1);
    Camera* tieA = NewCamera("tie-a");
    Camera* tieB = NewCamera("tie-b");
    NewCamera("off")->SetEnabled(false);
    Camera* ui = NewCamera("ui");
    // An overlay camera does not render by itself in a frame. It is drawn when a base camera has
    // it in its stack.
    ui->GetSceneObject().AddComponent<PipelineCameraData>()->SetRenderType(CameraRenderType::Overlay);
    Camera* hud = NewCamera("hud");
    hud->GetSceneObject().AddComponent<PipelineCameraData>()->SetRenderType(CameraRenderType::Overlay);
    // The stack belongs to the base camera and renders in the order of appending, right after that
    // camera and before the next base camera.
    auto* stack = tieA->GetSceneObject().AddComponent<PipelineCameraData>();
    stack->AppendToStack(ui);
    stack->AppendToStack(hud);
    auto target = std::make_shared<RenderTexture>(16, 16, 0);
    tieA->SetTargetTexture(target);
    (void)first;
    (void)late;

    RenderRecorder::Start(16);
    // Running a frame renders all the base cameras that are enabled, whereas Camera::Render
    // handles one camera on request.
    engine::World::RunFrame(0.02f);
    EXPECT_THAT(RenderedCameras(), ElementsAre("first", "tie-a", "ui", "hud", "tie-b", "late"));
    // Overlays draw into their base camera's target.
    EXPECT_EQ(RenderRecorder::Records()[2].target.Get(), target.get());
    EXPECT_EQ(RenderRecorder::Records()[3].target.Get(), target.get());

    // A disabled or destroyed overlay is skipped; removing one that is not there is harmless.
    EXPECT_FALSE(stack->RemoveFromStack(late));
    EXPECT_FALSE(stack->RemoveFromStack(nullptr));
    hud->SetEnabled(false);
    // The overlay is destroyed while the stack still lists it, so the next frame has to pass over
    // an entry whose camera is gone.
    engine::Object::DestroyImmediate(&ui->GetSceneObject());
    RenderRecorder::Clear();
    engine::World::RunFrame(0.02f);
    EXPECT_THAT(RenderedCameras(), ElementsAre("first", "tie-a", "tie-b", "late"));
    // The overlay was skipped while disabled but kept its place in the stack, which is why
    // removing it now returns true.
    hud->SetEnabled(true);
    EXPECT_TRUE(stack->RemoveFromStack(hud));
    // A base camera in a stack renders once, on its own.
    stack->AppendToStack(tieB);
    RenderRecorder::Clear();
    engine::World::RunFrame(0.02f);
    EXPECT_THAT(RenderedCameras(), ElementsAre("first", "tie-a", "tie-b", "late"));
}

TEST_F(RenderPipelineTest, RecordShowsTheShadowDistanceInForceForOneRenderAndItsRestoreAfter) {
    Camera* main = NewCamera("main");
    Camera* image = NewCamera("image");
    // A disabled camera is left out of frames but can still be rendered by an explicit call, so
    // the two records below come from two different routes.
    image->SetEnabled(false);
    RenderRecorder::Start(8);

    // The shadow distance is global to the pipeline. Each record stores the value in force during
    // its render, so restoring it before the frame runs does not alter the first record.
    const float saved = RenderPipeline::GetShadowDistance();
    RenderPipeline::SetShadowDistance(5);
    image->Render();
    RenderPipeline::SetShadowDistance(saved);
    engine::World::RunFrame(0.02f);

    // This is a reference to the recorder's own list, not a snapshot. It is read again further
    // down, after the recorder was cleared and filled by another frame.
    const auto& records = RenderRecorder::Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].camera.Get(), image);
    EXPECT_FLOAT_EQ(records[0].shadowDistance, 5.0f);
    EXPECT_EQ(records[1].camera.Get(), main);
    EXPECT_FLOAT_EQ(records[1].shadowDistance, RenderPipeline::DefaultShadowDistance);

    // Set in the begin event for one camera and restored in its end event, as a per-camera
    // modifier does: only that camera's render sees it.
    Camera* other = NewCamera("other");
    // Carries the old distance from the begin listener to the end listener, so it has to live
    // outside both.
    float kept = 0.0f;
    RenderPipeline::AddBeginCameraRendering([&](Camera& camera) {
        if (&camera == main) {
            kept = RenderPipeline::GetShadowDistance();
            RenderPipeline::SetShadowDistance(200);
        }
    });
    RenderPipeline::AddEndCameraRendering([&](Camera& camera) {
        if (&camera == main)
            RenderPipeline::SetShadowDistance(kept);
    });
    RenderRecorder::Clear();
    engine::World::RunFrame(0.02f);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].camera.Get(), main);
    EXPECT_FLOAT_EQ(records[0].shadowDistance, 200.0f);
    EXPECT_EQ(records[1].camera.Get(), other);
    EXPECT_FLOAT_EQ(records[1].shadowDistance, RenderPipeline::DefaultShadowDistance);
    // The end listener has put the default back by the time the frame is over, so nothing leaks
    // into later renders.
    EXPECT_FLOAT_EQ(RenderPipeline::GetShadowDistance(), RenderPipeline::DefaultShadowDistance);
}

TEST_F(RenderPipelineTest, RecordingIsOffByDefaultBoundedAndCopiesPropertyBlocks) {
    Camera* camera = NewCamera("camera");
    MeshRenderer* renderer = NewRenderer("drawn", 0, opaque);
    MaterialPropertyBlock block;
    block.SetFloat("_Fade", 0.25f);
    renderer->SetPropertyBlock(block);

    // This frame runs before Start, so it must leave no record.
    engine::World::RunFrame(0.02f);
    EXPECT_TRUE(RenderRecorder::Records().empty());

    // The recorder keeps at most two records here, and the third render pushes out the oldest.
    // Renaming the object between renders also shows that a record stores the name as it was at
    // that time.
    RenderRecorder::Start(2);
    for (int i = 0; i < 3; ++i) {
        camera->GetSceneObject().SetName("render " + std::to_string(i));
        camera->Render();
    }
    EXPECT_THAT(RenderedCameras(), ElementsAre("render 1", "render 2"));

    // Changing the block and setting it again must not reach into the past: the record holds its
    // own copy with 0.25.
    block.SetFloat("_Fade", 1.0f);
    renderer->SetPropertyBlock(block);
    const DrawRecord& draw = RenderRecorder::Records().back().draws.at(0);
    EXPECT_FLOAT_EQ(draw.propertyBlock.GetFloat(Shader::PropertyToID("_Fade")), 0.25f);

    // Stopping also discards the records, so the draw reference taken above must not be used
    // beyond this point.
    RenderRecorder::Stop();
    camera->Render();
    EXPECT_FALSE(RenderRecorder::IsRecording());
    EXPECT_TRUE(RenderRecorder::Records().empty());
}

TEST_F(RenderPipelineTest, CameraRenderRunsEventsFeaturesDrawListAndPassesInOrder) {
    std::vector<std::string> journal;
    auto renderer = std::make_shared<ScriptableRenderer>();
    // The blit feature is added first but has the later event. Features are asked for passes in
    // the order they were added, and the passes then run in event order, so the two orders differ
    // in the journal.
    renderer->AddFeature(
        std::make_shared<JournalFeature>("blit", RenderPassEvent::AfterRenderingPostProcessing, journal));
    renderer->AddFeature(
        std::make_shared<JournalFeature>("shadow", RenderPassEvent::BeforeRenderingOpaques, journal));
    auto idle = std::make_shared<JournalFeature>("idle", RenderPassEvent::AfterRendering, journal);
    renderer->AddFeature(idle);
    // An inactive feature is not asked for passes. It still counts as a feature of the renderer
    // and is disposed with the others.
    idle->SetActive(false);
    RenderPipeline::SetDefaultRenderer(renderer);
    // The returned id is kept because it is needed to remove this listener again further down.
    const int begin = RenderPipeline::AddBeginCameraRendering(
        [&](Camera& camera) { journal.push_back("begin " + camera.GetSceneObject().GetName()); });
    RenderPipeline::AddEndCameraRendering(
        [&](Camera& camera) { journal.push_back("end " + camera.GetSceneObject().GetName()); });
    NewRenderer("drawn", 0, opaque);
    Camera* camera = NewCamera("cam");
    RenderRecorder::Start(1);

    // Drops what was written during setup, so the journal holds the entries of a single render.
    journal.clear();
    camera->Render();
    EXPECT_THAT(journal, ElementsAre("begin cam", "blit:Add cam", "shadow:Add cam", "shadow:Execute 1 draws",
                                     "blit:Execute 1 draws", "end cam"));
    // The record lists the passes as they were executed, not as they were enqueued.
    EXPECT_THAT(RenderRecorder::Records()[0].passes, ElementsAre("shadow", "blit"));

    // A camera with its own renderer does not use the default one.
    auto own = std::make_shared<ScriptableRenderer>();
    camera->GetSceneObject().AddComponent<PipelineCameraData>()->SetRenderer(own);
    // Without the begin listener, and with a renderer that has no features, the end event is the
    // one entry left.
    RenderPipeline::RemoveCameraRendering(begin);
    journal.clear();
    camera->Render();
    EXPECT_THAT(journal, ElementsAre("end cam"));

    ASSERT_NE(renderer->GetFeatures(), nullptr);
    EXPECT_EQ(renderer->GetFeatures()->size(), 3u);
    // Making the features unavailable hides the list from callers but does not remove the
    // features, as their disposal below shows.
    renderer->SetFeaturesAvailable(false);
    EXPECT_EQ(renderer->GetFeatures(), nullptr);
    journal.clear();
    // The pipeline and this test both own the renderer, and both must let go before it is
    // destroyed. The idle feature is still held by a local pointer and gets disposed all the same,
    // so disposal comes from the renderer going away, in the order of adding.
    RenderPipeline::SetDefaultRenderer(nullptr);
    renderer.reset();
    EXPECT_THAT(journal, ElementsAre("blit:Dispose", "shadow:Dispose", "idle:Dispose"));
}

TEST_F(RenderPipelineTest, AListenerThatThrowsEndsTheRenderAndTheNextOneRuns) {
    Camera* camera = NewCamera("main");
    bool fail = true;
    RenderPipeline::AddBeginCameraRendering([&](Camera&) {
        if (fail)
            throw std::runtime_error("listener failed");
    });
    // The exception passes through Render to the caller. The rendering flag has to be cleared on
    // the way out, or later renders would be refused as nested.
    EXPECT_THROW(camera->Render(), std::runtime_error);
    EXPECT_FALSE(RenderPipeline::IsRendering());
    // The same listener stays registered and merely stops throwing. Recording starts after the
    // failure, so the single record belongs to the second render.
    fail = false;
    RenderRecorder::Start(4);
    EXPECT_TRUE(camera->Render());
    EXPECT_THAT(RenderedCameras(), ElementsAre("main"));
}

TEST_F(RenderPipelineTest, RenderInsideARenderIsRefused) {
    Camera* outer = NewCamera("outer");
    Camera* inner = NewCamera("inner");
    // Starts as true so that a false afterwards proves that the inner call ran and was refused.
    bool innerRendered = true;
    RenderPipeline::AddBeginCameraRendering([&](Camera& camera) {
        if (&camera == outer)
            innerRendered = inner->Render();
    });
    RenderRecorder::Start(4);
    // Refusing the inner render does not fail the outer one.
    EXPECT_TRUE(outer->Render());
    EXPECT_FALSE(innerRendered);
    EXPECT_THAT(RenderedCameras(), ElementsAre("outer"));
    EXPECT_TRUE(log.Contains("cannot render while"));

    // The end event is still part of the render: a listener rendering on every camera's end
    // would otherwise recurse without end.
    RenderPipeline::Reset();
    int ends = 0;
    RenderPipeline::AddEndCameraRendering([&](Camera&) {
        ++ends;
        innerRendered = inner->Render();
    });
    RenderRecorder::Clear();
    innerRendered = true;
    EXPECT_TRUE(outer->Render());
    EXPECT_FALSE(innerRendered);
    // One end event means that the refused render raised none of its own.
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(RenderedCameras(), ElementsAre("outer"));
    EXPECT_FALSE(RenderPipeline::IsRendering());

    // One listener destroys the rendering camera at once, the next one tries to render: the
    // refusal still names the camera whose render runs.
    RenderPipeline::Reset();
    RenderPipeline::AddBeginCameraRendering(
        [](Camera& camera) { engine::Object::DestroyImmediate(&camera.GetSceneObject()); });
    // This listener depends on being registered second: it runs after the camera has been
    // destroyed, while the render is still under way.
    RenderPipeline::AddBeginCameraRendering([&](Camera&) { innerRendered = inner->Render(); });
    log.Clear();
    innerRendered = true;
    // The render reports false because its camera did not survive the begin event. The outer
    // pointer is dangling from here on and must not be used again.
    EXPECT_FALSE(outer->Render());
    EXPECT_FALSE(innerRendered);
    EXPECT_TRUE(log.Contains("while camera 'outer'"));
    EXPECT_FALSE(RenderPipeline::IsRendering());
}

// Destroys an object at once from inside a render: a pass or a begin-of-camera listener.
class DestroyingFeature : public RendererFeature {
public:
    DestroyingFeature() : RendererFeature("destroyer") {}
    void Create() override {}
    void AddRenderPasses(ScriptableRenderer& renderer, Camera&) override { renderer.EnqueuePass(&pass); }
    // Only notes the victim. The object is destroyed when the pass executes, in the middle of a
    // render.
    void Destroy(engine::SceneObject* object) { pass.victim = object; }

private:
    class Pass : public RenderPass {
    public:
        Pass() : RenderPass("destroy", RenderPassEvent::BeforeRenderingOpaques) {}
        void Execute(const RenderingData&) override {
            // The victim is cleared as it is taken, so a later render with the same pass does not
            // destroy the same object twice.
            engine::Object::DestroyImmediate(std::exchange(victim, nullptr));
        }
        engine::SceneObject* victim = nullptr;
    };
    Pass pass;
};

TEST_F(RenderPipelineTest, ObjectsDestroyedAtOnceDuringARenderAreNotTouchedAfter) {
    auto renderer = std::make_shared<ScriptableRenderer>();
    auto feature = std::make_shared<DestroyingFeature>();
    renderer->AddFeature(feature);
    RenderPipeline::SetDefaultRenderer(renderer);
    Camera* camera = NewCamera("cam");
    MeshRenderer* drawn = NewRenderer("drawn", 0, opaque);
    RenderRecorder::Start(4);

    // A pass destroys a renderer of the draw list: the record still shows the draw as it was.
    feature->Destroy(&drawn->GetSceneObject());
    EXPECT_TRUE(camera->Render());
    ASSERT_EQ(RenderRecorder::Records().size(), 1u);
    const DrawRecord& draw = RenderRecorder::Records()[0].draws.at(0);
    // The handle in the record reads as null once the renderer is gone, while the queue was stored
    // as a plain value and stays readable.
    EXPECT_EQ(draw.renderer.Get(), nullptr);
    EXPECT_EQ(draw.queue, queues::Geometry);

    // A begin listener destroys the camera: its render stops there, and the frame goes on.
    Camera* doomed = NewCamera("doomed");
    int ends = 0;
    // The listener recognises the camera by its name, so it stays registered for the later renders
    // without affecting them.
    RenderPipeline::AddBeginCameraRendering([&](Camera& rendered) {
        if (rendered.GetSceneObject().GetName() == "doomed")
            engine::Object::DestroyImmediate(&rendered.GetSceneObject());
    });
    RenderPipeline::AddEndCameraRendering([&](Camera&) { ++ends; });
    RenderRecorder::Clear();
    // A camera destroyed in the begin event yields false, no record and no end event.
    EXPECT_FALSE(doomed->Render());
    EXPECT_TRUE(RenderRecorder::Records().empty());
    engine::World::RunFrame(0.02f);
    EXPECT_THAT(RenderedCameras(), ElementsAre("cam"));
    // The single end event comes from cam in the frame, which confirms that the doomed camera
    // raised none.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(RenderPipeline::IsRendering());

    // A pass destroys the camera whose own renderer it belongs to: the renderer outlives the render.
    Camera* owner = NewCamera("owner");
    auto own = std::make_shared<ScriptableRenderer>();
    auto ownFeature = std::make_shared<DestroyingFeature>();
    own->AddFeature(ownFeature);
    owner->GetSceneObject().AddComponent<PipelineCameraData>()->SetRenderer(own);
    std::weak_ptr<ScriptableRenderer> watch = own;
    // The victim must be set before the local pointers are dropped, because afterwards the feature
    // is held only through the renderer.
    ownFeature->Destroy(&owner->GetSceneObject());
    // With the local pointers gone, the camera's component is the remaining known owner of the
    // renderer. The pass then destroys that component while the renderer is still executing it.
    own.reset();
    ownFeature.reset();
    RenderRecorder::Clear();
    ends = 0;
    // Unlike a loss in the begin event, this render counts as done, because its camera was lost
    // only once the passes were running. No end event follows, as there is no camera left to pass
    // to it.
    EXPECT_TRUE(owner->Render());
    EXPECT_EQ(ends, 0);
    // Whatever kept the renderer alive during the render has been released by the time Render
    // returns.
    EXPECT_TRUE(watch.expired());
    ASSERT_EQ(RenderRecorder::Records().size(), 1u);
    EXPECT_EQ(RenderRecorder::Records()[0].cameraName, "owner");
    EXPECT_THAT(RenderRecorder::Records()[0].passes, ElementsAre("destroy"));
}

TEST_F(RenderPipelineTest, TemplatesSetCameraAndPipelineFields) {
    // Camera and PipelineCameraData are named by string in the template, so they are registered
    // before it is instantiated.
    RegisterCameraTypes();
    const nlohmann::json objectTemplate = {
        {"name", "ui camera"},
        {"components",
         {{{"type", "Camera"},
           {"fields",
            {{"orthographic", true},
             {"orthographicSize", 7.5},
             {"fieldOfView", 40},
             {"nearClipPlane", -10},
             {"farClipPlane", 10},
             {"cullingMask", 32},
             {"depth", 3},
             {"backgroundColor", {0, 0, 0, 0}}}}},
          {{"type", "PipelineCameraData"},
           {"fields", {{"renderType", 1}, {"renderPostProcessing", true}}}}}}};
    engine::SceneObject* object = engine::Instantiate(objectTemplate);
    ASSERT_NE(object, nullptr);
    const Camera* camera = object->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 7.5f);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 40.0f);
    // A negative near plane is taken over unchanged for this orthographic camera.
    EXPECT_FLOAT_EQ(camera->GetNearClipPlane(), -10.0f);
    EXPECT_FLOAT_EQ(camera->GetFarClipPlane(), 10.0f);
    // The mask 32 is 1 << 5, a single layer bit.
    EXPECT_EQ(camera->GetCullingMask(), 32u);
    EXPECT_FLOAT_EQ(camera->GetDepth(), 3.0f);
    EXPECT_EQ(camera->GetBackgroundColor(), glm::vec4(0.0f));
    const auto* data = object->GetComponent<PipelineCameraData>();
    ASSERT_NE(data, nullptr);
    // The template gives the render type as a number, and 1 reads back as Overlay.
    EXPECT_EQ(data->GetRenderType(), CameraRenderType::Overlay);
    EXPECT_TRUE(data->GetRenderPostProcessing());

    // Copies from the live object, so this checks that the fields are carried over without the
    // document.
    const engine::SceneObject* copy = engine::Instantiate(*object);
    EXPECT_FLOAT_EQ(copy->GetComponent<Camera>()->GetOrthographicSize(), 7.5f);
    EXPECT_EQ(copy->GetComponent<PipelineCameraData>()->GetRenderType(), CameraRenderType::Overlay);
}

} // namespace
} // namespace render
