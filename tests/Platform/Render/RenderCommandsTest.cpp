/*
 * Checks what rendering commands do and what the recorder keeps of them. A test either runs a
 * scripted pass through a real camera and renderer, or calls the command buffer and blit functions
 * directly, then compares the recorded commands and, where textures exist, their texels. Recording
 * has to start before the commands are issued. Shaders, globals, the recorder, the buffer pool and
 * the default renderer are shared between tests, so the fixture clears the shader state and the
 * tests compare pool counts with their starting values.
 */
#include "Platform/Engine/Layers.h"
#include "Platform/Render/CommandBuffer.h"
#include "Platform/Render/Graphics.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/RTHandle.h"
#include "Platform/Render/RenderContext.h"
#include "Platform/Render/ScriptableRenderer.h"
#include "Platform/Render/Shader.h"
#include "tests/Platform/Render/CameraFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace render {
namespace {

using ::testing::ElementsAre;

// A pass whose set-up and execution the test supplies.
class ScriptedPass : public RenderPass {
public:
    using Step = std::function<void(ScriptedPass&, const RenderingData&)>;
    ScriptedPass(std::string name, RenderPassEvent event, Step setup, Step execute)
        : RenderPass(std::move(name), event), setup(std::move(setup)), execute(std::move(execute)) {}
    void OnCameraSetup(const RenderingData& data) override {
        if (setup)
            setup(*this, data);
    }
    // Unlike the set-up step, which may be null, this one is called unchecked: an empty function
    // would throw std::bad_function_call.
    void Execute(const RenderingData& data) override { execute(*this, data); }

private:
    Step setup;
    Step execute;
};

// Brings a single pass into a renderer by enqueuing it whenever the renderer asks for passes. It
// holds a reference and owns nothing, so the pass must outlive the rendering.
class PassFeature : public RendererFeature {
public:
    explicit PassFeature(RenderPass& pass) : RendererFeature(pass.GetName()), pass(pass) {}
    void Create() override {}
    void AddRenderPasses(ScriptableRenderer& renderer, Camera&) override { renderer.EnqueuePass(&pass); }

private:
    RenderPass& pass;
};

class RenderCommandsTest : public CameraTest {
protected:
    // The shader registry and globals are static, so names and values such as _Offset would
    // otherwise carry over into the next test.
    void TearDown() override {
        Shader::ClearRegistry();
        Shader::ClearGlobals();
        CameraTest::TearDown();
    }

    // Renders one frame of the camera with a renderer that holds just this pass.
    void RenderWith(RenderPass& pass, Camera& camera) {
        auto renderer = std::make_shared<ScriptableRenderer>();
        renderer->AddFeature(std::make_shared<PassFeature>(pass));
        RenderPipeline::SetDefaultRenderer(renderer);
        camera.Render();
        // The pass is usually a local of the test, so the renderer that refers to it must not stay
        // installed after the call.
        RenderPipeline::SetDefaultRenderer(nullptr);
    }

    // Returns copies in recorded order, so a test can check one kind of command without depending
    // on the others around it.
    static std::vector<CommandRecord> CommandsOf(CommandKind kind) {
        std::vector<CommandRecord> found;
        for (const CommandRecord& record : RenderRecorder::Commands()) {
            if (record.kind == kind)
                found.push_back(record);
        }
        return found;
    }
};

TEST_F(RenderCommandsTest, ReAllocateIfNeededAllocatesOnlyWhenTheTargetNoLongerFits) {
    RTHandle handle;
    EXPECT_TRUE(handle.IsEmpty());
    RenderTextureDescriptor descriptor{.width = 8, .height = 4};
    ASSERT_TRUE(
        ReAllocateIfNeeded(handle, descriptor, FilterMode::Point, TextureWrapMode::Repeat, "_Shadow"));
    RenderTexture* first = handle.GetTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "_Shadow");
    EXPECT_EQ(first->GetFilterMode(), FilterMode::Point);
    EXPECT_EQ(first->GetWrapMode(), TextureWrapMode::Repeat);
    EXPECT_FALSE(
        ReAllocateIfNeeded(handle, descriptor, FilterMode::Point, TextureWrapMode::Repeat, "_Shadow"));
    EXPECT_EQ(handle.GetTexture(), first);

    // A weak check on the first texture: the reference turns false once the object is destroyed,
    // where a raw pointer would just dangle.
    const engine::Ref<RenderTexture> old(first);
    struct Change {
        RenderTextureDescriptor descriptor;
        FilterMode filter;
        std::string name;
    };
    // Each entry differs from the one before in a single respect: width 8 to 9, then the colour
    // format, the filter and the name. So each call has exactly one reason to allocate, and the
    // order of the entries matters.
    for (const Change& change : {
             Change{{.width = 9, .height = 4}, FilterMode::Point, "_Shadow"},
             Change{{.width = 9, .height = 4, .colorFormat = RenderTextureFormat::R8},
                    FilterMode::Point,
                    "_Shadow"},
             Change{{.width = 9, .height = 4, .colorFormat = RenderTextureFormat::R8},
                    FilterMode::Bilinear,
                    "_Shadow"},
             Change{{.width = 9, .height = 4, .colorFormat = RenderTextureFormat::R8},
                    FilterMode::Bilinear,
                    "_Work"},
         }) {
        EXPECT_TRUE(ReAllocateIfNeeded(handle, change.descriptor, change.filter, TextureWrapMode::Repeat,
                                       change.name))
            << change.name;
    }
    EXPECT_FALSE(old) << "a replaced texture of the handle's own is destroyed";
    EXPECT_EQ(handle.GetTexture()->GetWidth(), 9);

    const engine::Ref<RenderTexture> last(handle.GetTexture());
    handle.Release();
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_FALSE(last);

    // A wrapped texture is not the handle's to destroy.
    auto camera = std::make_shared<RenderTexture>(4, 4, 0);
    handle.Wrap(camera.get());
    EXPECT_TRUE(ReAllocateIfNeeded(handle, descriptor));
    EXPECT_FALSE(camera->IsDestroyed());
}

TEST_F(RenderCommandsTest, APassRendersIntoItsConfiguredTargetClearedBeforeItExecutes) {
    RTHandle target;
    ReAllocateIfNeeded(target, {.width = 2, .height = 2}, FilterMode::Point, TextureWrapMode::Repeat,
                       "_Layer");
    // White beforehand, so the black texel seen during execution can come only from the clear that
    // the pass configured.
    target.GetTexture()->Clear({1, 1, 1, 1});
    // A value that no clear here writes, so a pass that never ran is told apart from one that saw
    // black.
    glm::vec4 seen{-1.0f};
    RenderTexture* active = nullptr;
    RenderTextureDescriptor cameraDescriptor;
    ScriptedPass pass(
        "layer", RenderPassEvent::BeforeRenderingOpaques,
        [&](ScriptedPass& self, const RenderingData& data) {
            cameraDescriptor = data.cameraTargetDescriptor;
            self.ConfigureTarget(target);
            self.ConfigureClear(ClearFlag::All, {0, 0, 0, 1});
        },
        [&](ScriptedPass&, const RenderingData&) {
            // Sampled inside Execute, because a look after the frame could not tell whether the
            // clear came before or after the pass.
            seen = target.GetTexture()->SampleTexel(0, 0);
            active = RenderTexture::GetActive();
        });
    Camera* camera = NewCamera("main");
    RenderRecorder::Start(16);
    RenderWith(pass, *camera);

    EXPECT_EQ(seen, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(active, target.GetTexture());
    // The descriptor handed to the pass describes the camera's target, not the 2 by 2 texture the
    // pass chose for itself.
    EXPECT_EQ(cameraDescriptor.width, 200);
    EXPECT_EQ(cameraDescriptor.height, 100);
    // Target and clear go into one record, so a separate clear command is not expected.
    const auto targets = CommandsOf(CommandKind::SetTarget);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].destination, "_Layer");
    EXPECT_EQ(targets[0].clearFlags, ClearFlag::All);
    EXPECT_EQ(targets[0].cameraName, "main");
    EXPECT_EQ(targets[0].passName, "layer");
}

TEST_F(RenderCommandsTest, DrawRenderersRecordsTheRequestAndTheRenderersOfItsLayerAndQueues) {
    auto opaque = std::make_shared<Material>(Shader::Register("Test/Opaque", 1, queues::Geometry));
    auto glass = std::make_shared<Material>(Shader::Register("Test/Glass", 1, queues::Transparent));
    auto add = [](const std::string& name, int layer, const std::shared_ptr<Material>& material) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetLayer(layer);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    };
    // Of the four objects one may remain. The glass one falls out by its queue, the ground by its
    // layer 0, and the one on layer 10 by the camera's culling mask, although the filter lets that
    // layer through.
    add("shadow-caster", 9, opaque);
    add("shadow-glass", 9, glass);
    add("ground", 0, opaque);
    add("culled", 10, opaque);
    const FilteringSettings filtering{RenderQueueRange::Opaque(),
                                      engine::Layers::MaskOf(9) | engine::Layers::MaskOf(10)};
    const DrawingSettings drawing{{"TagA", "TagB"}, SortingCriteria::CommonOpaque};
    ScriptedPass pass(
        "draw", RenderPassEvent::BeforeRenderingOpaques, nullptr,
        [&](ScriptedPass&, const RenderingData& data) { data.context.DrawRenderers(drawing, filtering); });
    Camera* camera = NewCamera("main");
    // Takes layer 10 away from the camera while the filter still asks for it, which shows that
    // both masks must allow a layer.
    camera->SetCullingMask(~engine::Layers::MaskOf(10));
    RenderRecorder::Start(16);
    RenderWith(pass, *camera);

    const auto draws = CommandsOf(CommandKind::DrawRenderers);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_THAT(draws[0].drawing.shaderTags, ElementsAre("TagA", "TagB"));
    EXPECT_EQ(draws[0].drawing.sortingCriteria, SortingCriteria::CommonOpaque);
    // The record keeps the mask as requested, layers 9 and 10, and not its intersection with the
    // camera's mask.
    EXPECT_EQ(draws[0].filtering.layerMask, filtering.layerMask);
    ASSERT_EQ(draws[0].drawn.size(), 1u);
    EXPECT_EQ(draws[0].drawn[0]->GetSceneObject().GetName(), "shadow-caster");
}

TEST_F(RenderCommandsTest, CommandBufferBlitsRunInOrderWithTheMaterialPropertiesInForceThen) {
    auto shader = Shader::Register("Test/Tint", 2);
    // Pass 0 tints by a property, pass 1 adds the global offset: tiny CPU stand-ins of shader passes.
    shader->SetPassProgram(0, [](const Texture& source, glm::vec2 uv, const Material& material) {
        return Graphics::Sample(source, uv) * material.GetFloat("_Amount");
    });
    shader->SetPassProgram(1, [](const Texture& source, glm::vec2 uv, const Material&) {
        return Graphics::Sample(source, uv) + Shader::GetGlobalVector("_Offset");
    });
    auto material = std::make_shared<Material>(shader);
    RTHandle a;
    RTHandle b;
    // A float format keeps 0.25, 0.5 and 0.75 exact, which the plain equality checks below rely
    // on.
    ReAllocateIfNeeded(a, {.width = 2, .height = 2, .colorFormat = RenderTextureFormat::ARGBFloat},
                       FilterMode::Point, TextureWrapMode::Repeat, "a");
    ReAllocateIfNeeded(b, {.width = 2, .height = 2, .colorFormat = RenderTextureFormat::ARGBFloat},
                       FilterMode::Point, TextureWrapMode::Repeat, "b");
    a.GetTexture()->Clear({1, 1, 1, 1});
    RenderRecorder::Start(16);

    // The pool is shared, so the count is compared with its value here and not with zero.
    const size_t before = CommandBufferPool::Outstanding();
    CommandBuffer& buffer = CommandBufferPool::Get("Blur");
    EXPECT_EQ(CommandBufferPool::Outstanding(), before + 1);
    material->SetFloat("_Amount", 0.5f);
    // The global is set by the buffer, ahead of the blits, so it takes effect in that order when
    // the buffer is executed.
    buffer.SetGlobalVector(Shader::PropertyToID("_Offset"), {0.25f, 0, 0, 0});
    // Starting from ones in a, pass 0 halves them into b as 0.5. Pass 1 adds 0.25 to x and writes
    // (0.75, 0.5, 0.5, 0.5) into a, and the last blit copies that to b unchanged. Any other order
    // would give a different texel.
    buffer.Blit(a, b, material.get(), 0);
    buffer.Blit(b, a, material.get(), 1);
    buffer.Blit(a, b);
    const RenderContext context(0xFFFFFFFFu);
    context.ExecuteCommandBuffer(buffer);
    // Changed after execution to show that the record holds a snapshot: it must still say 0.5 and
    // not 3.
    material->SetFloat("_Amount", 3.0f);
    // Releasing hands the buffer back and empties it, so the next user starts without old
    // commands.
    CommandBufferPool::Release(buffer);
    EXPECT_EQ(CommandBufferPool::Outstanding(), before);
    EXPECT_EQ(buffer.GetCommandCount(), 0u);

    EXPECT_EQ(b.GetTexture()->SampleTexel(1, 1), glm::vec4(0.75f, 0.5f, 0.5f, 0.5f));
    const auto blits = CommandsOf(CommandKind::Blit);
    ASSERT_EQ(blits.size(), 3u);
    struct Expected {
        std::string source, destination;
        int pass;
    };
    // A blit without a material is recorded with pass -1.
    const Expected expected[] = {{"a", "b", 0}, {"b", "a", 1}, {"a", "b", -1}};
    for (size_t i = 0; i < blits.size(); ++i) {
        EXPECT_EQ(blits[i].bufferName, "Blur");
        EXPECT_EQ(blits[i].source, expected[i].source) << i;
        EXPECT_EQ(blits[i].destination, expected[i].destination) << i;
        EXPECT_EQ(blits[i].materialPass, expected[i].pass) << i;
        EXPECT_EQ(blits[i].globalVectors.Get(Shader::PropertyToID("_Offset")), glm::vec4(0.25f, 0, 0, 0));
    }
    ASSERT_NE(blits[0].materialState, nullptr);
    EXPECT_EQ(blits[0].materialState->GetFloat("_Amount"), 0.5f);
    // The record refers to the live material beside the snapshot of its state, so a reader can
    // tell which material was used as well as what it held.
    EXPECT_EQ(blits[0].material.Get(), material.get());
    // The plain copy had no material, so there is no state to keep.
    EXPECT_EQ(blits[2].materialState, nullptr);
}

TEST_F(RenderCommandsTest, BlitsWithTheScreenAreRecordedOnly) {
    RTHandle screen;
    // The handle gets a size and a name but no texture, so blits with it have no texels to read or
    // write and show up in the record alone.
    screen.WrapScreen(1080, 2400);
    EXPECT_EQ(screen.GetDescriptor().width, 1080);
    EXPECT_EQ(screen.GetTexture(), nullptr);
    RTHandle temporary;
    // Takes the size from the screen handle, as a pass would for a working copy of the screen.
    ReAllocateIfNeeded(temporary, screen.GetDescriptor(), FilterMode::Point, TextureWrapMode::Repeat,
                       "_Temp");
    RenderRecorder::Start(4);
    Graphics::Blit(screen, temporary, nullptr, 0);
    Graphics::Blit(temporary, screen, nullptr, 0);
    ASSERT_EQ(RenderRecorder::Commands().size(), 2u);
    EXPECT_EQ(RenderRecorder::Commands()[0].source, screen.GetName());
    EXPECT_EQ(RenderRecorder::Commands()[1].destination, screen.GetName());
    // The blits are issued outside a camera's rendering, so the camera name stays empty.
    EXPECT_EQ(RenderRecorder::Commands()[1].cameraName, "");
}

TEST_F(RenderCommandsTest, CheckedOutTemporariesCountUntilReleased) {
    // Other holders may already have temporaries out, so the counts are relative to this one.
    const size_t before = RenderTexture::CheckedOutTemporaryCount();
    RenderTexture* first = RenderTexture::GetTemporary(4, 4);
    // The same size as the first, yet it counts separately, since the first is still checked out
    // and cannot be reused.
    RenderTexture* second = RenderTexture::GetTemporary(4, 4);
    EXPECT_EQ(RenderTexture::CheckedOutTemporaryCount(), before + 2);
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::CheckedOutTemporaryCount(), before + 1);
    RenderTexture::ReleaseTemporary(second);
    EXPECT_EQ(RenderTexture::CheckedOutTemporaryCount(), before);
}

} // namespace
} // namespace render
