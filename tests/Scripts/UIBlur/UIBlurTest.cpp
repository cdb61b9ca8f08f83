/*
 * Drives the blur manager the way a running game does: a test stacks windows, runs engine frames,
 * then reads the recorded renders and blits, the window positions and the holder that shows the
 * picture. Adding or removing a window at most asks for a refresh, so the capture happens inside
 * World::RunFrame and the recorder has to be started before that frame. The fixture fixes the
 * screen size and registers the shader first, then clears the static state these tests share. One
 * test runs the blur pass directly on small textures, and the last two go through Lua scripts.
 */
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraLua.h"
#include "Platform/Render/Graphics.h"
#include "Platform/Render/RenderLua.h"
#include "Platform/Render/RenderPipeline.h"
#include "Platform/Render/RenderRecorder.h"
#include "Platform/Render/Shader.h"
#include "Platform/UI/GRoot.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Stage.h"
#include "Platform/UI/UILua.h"
#include "Scripts/LuaHost/Extensions/UIObjectExtension.h"
#include "Scripts/UIBlur/UIBlurLua.h"
#include "Scripts/UIBlur/UIBlurManager.h"
#include "Scripts/UIBlur/UIBlurShader.h"
#include "Scripts/UIBlur/UIBlurTexts.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using render::CommandKind;
namespace texts = ui_blur_texts;

class UIBlurTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 1080 wide gives a blur texture 540 texels wide; a short screen keeps the CPU blits small.
        UseScreen(1080, 6);
        // Two passes are what the blits need: pass 0 down-samples the capture and pass 1 blurs
        // along one axis.
        render::Shader::Register(std::string(texts::kBlurShaderName), 2);
    }
    // The recorder, pipeline callbacks, shader registry, shader globals, stage, screen size and
    // full-screen rectangle are all static, so whatever a test leaves in them would be seen by the
    // next test in the same process.
    void TearDown() override {
        render::RenderRecorder::Stop();
        render::RenderPipeline::Reset();
        render::Shader::ClearRegistry();
        render::Shader::ClearGlobals();
        ui::Stage::Reset();
        EngineTest::TearDown();
        engine::ScreenInfo::Reset();
        UIObjectExtension::FullScreenRect = {};
    }

    // Resets the stage after changing the size, so that the next use of it starts from the new
    // dimensions. Call it before the first UIBlurManager::Instance() of a test, because the blur
    // texture takes its size from the screen.
    static void UseScreen(int width, int height) {
        engine::ScreenInfo::Current().width = width;
        engine::ScreenInfo::Current().height = height;
        ui::Stage::Reset();
    }

    // The tag is what makes this the camera that Camera::GetMain() returns. The scene object
    // belongs to the engine world, so the pointer is not for the caller to delete.
    static render::Camera* NewMainCamera() {
        engine::SceneObject* object = engine::SceneObject::Create("main");
        object->SetTag(render::Camera::GetMainCameraTag());
        return object->AddComponent<render::Camera>();
    }

    // Holds shared ownership of both objects, so the raw pointers and references a test hands to
    // the manager stay valid for as long as the Window is in scope.
    struct Window {
        std::shared_ptr<ui::GComponent> window;
        std::shared_ptr<ui::GGraph> holder;
    };
    // The holder gets no size or position here, so a test that finds either on it knows that the
    // manager set it.
    static Window NewWindow(float x, float y) {
        Window made{std::make_shared<ui::GComponent>(), std::make_shared<ui::GGraph>()};
        made.window->SetSize(300, 200);
        made.window->SetPosition(x, y);
        made.window->AddChild(made.holder);
        ui::GRoot::Instance().AddChild(made.window);
        return made;
    }

    // Renders into a capture; the frame's own renders go to the screen.
    static size_t Renders() {
        size_t count = 0;
        for (const render::RenderRecord& record : render::RenderRecorder::Records())
            count += record.target ? 1 : 0;
        return count;
    }

    // A horizontal step is recognised by its source: it reads the blur texture with pass 1 and
    // writes a temporary one, while the vertical step reads the temporary one back. The offset is
    // taken from the globals stored with each command, since the live global holds just the last
    // value set.
    static std::vector<glm::vec4> HorizontalOffsets() {
        const int offsetId = render::Shader::PropertyToID(texts::kBlurOffsetProperty);
        std::vector<glm::vec4> offsets;
        for (const render::CommandRecord& record : render::RenderRecorder::Commands()) {
            if (record.kind == CommandKind::Blit && record.materialPass == 1 &&
                record.source == texts::kBlurTextureName)
                offsets.push_back(record.globalVectors.Get(offsetId));
        }
        return offsets;
    }
};

// Odd sizes show the rounding: 1081 / 2 becomes 541 and 7 / 2 becomes 4, where plain integer
// division would give 540 and 3.
TEST_F(UIBlurTest, TheBlurTextureIsHalfTheScreenRoundedUp) {
    UseScreen(1081, 7);
    UIBlurManager* manager = UIBlurManager::Instance();
    ASSERT_NE(manager->GetBlurTexture(), nullptr);
    EXPECT_EQ(manager->GetBlurTexture()->GetWidth(), 541);
    EXPECT_EQ(manager->GetBlurTexture()->GetHeight(), 4);
    EXPECT_EQ(manager->GetBlurTexture()->GetFormat(), render::RenderTextureFormat::ARGB32);
    EXPECT_EQ(manager->GetBlurTexture()->GetFilterMode(), render::FilterMode::Bilinear);
    EXPECT_EQ(manager->GetBlurTexture()->GetAnisoLevel(), 0);
    EXPECT_NE(manager->GetBlurMaterial(), nullptr);
}

TEST_F(UIBlurTest, AddingAWindowDressesItsHolderOnceAndRefreshesAfterTheUpdates) {
    // A non-zero origin makes the placement visible: the holder has to end up at (-12, -34), the
    // negated origin of this rectangle.
    UIObjectExtension::FullScreenRect = {12.0f, 34.0f, 720.0f, 1280.0f};
    NewMainCamera();
    UIBlurManager* manager = UIBlurManager::Instance();
    // Set before AddWindow, because the colour is expected on the image as soon as the window is
    // added, without a frame in between.
    manager->Brightness = {0.5f, 0.5f, 0.5f, 1.0f};
    const Window first = NewWindow(10, 20);
    render::RenderRecorder::Start(64);

    manager->AddWindow("shop", *first.window, *first.holder);
    EXPECT_EQ(Renders(), 0u) << "the refresh waits for the end of the frame's updates";
    auto* image = dynamic_cast<ui::Image*>(first.holder->GetNativeObject());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetTexture(), manager->GetBlurTexture());
    EXPECT_EQ(image->GetColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // 300 is the width NewWindow gave to the window, so the holder has taken it over from there.
    EXPECT_EQ(first.holder->GetWidth(), 300.0f);
    EXPECT_EQ(first.holder->GetPivot(), glm::vec2(0.0f));
    // 540 is the width of the blur texture on the 1080 wide screen. Both axes use the ratio of
    // widths, so the picture is not stretched out of proportion.
    const float scale = ui::GRoot::Instance().GetWidth() / 540.0f;
    EXPECT_EQ(first.holder->GetScale(), glm::vec2(scale, scale));
    EXPECT_EQ(first.holder->GetPosition(), glm::vec2(-12.0f, -34.0f));
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 1u);
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 1u) << "static until the stack changes";

    // A holder that already shows the picture is only pushed.
    first.holder->SetPosition(5, 6);
    // The stack does not merge entries by window: the same window under a second name is a second
    // entry, and pushing it asks for another refresh. The holder was moved to (5, 6) beforehand,
    // so a repeated dressing would show as a jump back to (-12, -34).
    manager->AddWindow("shop-again", *first.window, *first.holder);
    EXPECT_EQ(first.holder->GetNativeObject(), image);
    EXPECT_EQ(first.holder->GetPosition(), glm::vec2(5, 6));
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 2u);
    EXPECT_EQ(manager->GetWindows().size(), 2u);
}

TEST_F(UIBlurTest, TheTopWindowIsOutOfViewWhileTheSceneIsCapturedOnly) {
    NewMainCamera();
    UIBlurManager* manager = UIBlurManager::Instance();
    const Window lower = NewWindow(1, 2);
    const Window upper = NewWindow(30, 40);
    std::vector<glm::vec2> seen;
    // Runs for the frame's normal rendering too, and the target texture tells the capture apart.
    // The positions have to be copied at this moment, because the upper window is back in place
    // once the frame is over.
    render::RenderPipeline::AddBeginCameraRendering([&](render::Camera& camera) {
        if (camera.GetTargetTexture())
            seen = {lower.window->GetPosition(), upper.window->GetPosition()};
    });
    manager->AddWindow("lower", *lower.window, *lower.holder);
    manager->AddWindow("upper", *upper.window, *upper.holder);
    engine::World::RunFrame(0.1f);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], glm::vec2(1, 2));
    // Only the top window is moved away. The lower one stays at (1, 2), so it is part of the
    // picture blurred behind the top one.
    EXPECT_EQ(seen[1], glm::vec2(-1000, -1000));
    EXPECT_EQ(upper.window->GetPosition(), glm::vec2(30, 40));
    // A target left on the main camera would send later frames into the texture instead of to the
    // screen, and a temporary texture that is still checked out would be lost with every refresh.
    EXPECT_EQ(render::Camera::GetMain()->GetTargetTexture(), nullptr);
    EXPECT_EQ(render::RenderTexture::CheckedOutTemporaryCount(), 0u);
}

// The manager has to restore the window it moved, not whichever one is on top afterwards. If
// "late" is pushed during the capture and the top were looked up again, "late" would receive (30,
// 40) and "upper" would stay at (-1000, -1000).
TEST_F(UIBlurTest, TheMovedWindowIsPutBackWhenTheStackChangesDuringTheCapture) {
    NewMainCamera();
    UIBlurManager* manager = UIBlurManager::Instance();
    const Window lower = NewWindow(1, 2);
    const Window upper = NewWindow(30, 40);
    const Window late = NewWindow(7, 8);
    using Change = std::function<void()>;
    for (const Change& change : {
             Change([&] { manager->AddWindow("late", *late.window, *late.holder); }),
             Change([&] { manager->RemoveWindow("upper"); }),
         }) {
        manager->AddWindow("lower", *lower.window, *lower.holder);
        manager->AddWindow("upper", *upper.window, *upper.holder);
        const int listener = render::RenderPipeline::AddBeginCameraRendering([&](render::Camera& camera) {
            if (camera.GetTargetTexture())
                change();
        });
        engine::World::RunFrame(0.1f);
        // The listener refers to this round's change, so it must be gone before the next round
        // renders.
        render::RenderPipeline::RemoveCameraRendering(listener);

        EXPECT_EQ(lower.window->GetPosition(), glm::vec2(1, 2));
        EXPECT_EQ(upper.window->GetPosition(), glm::vec2(30, 40));
        EXPECT_EQ(late.window->GetPosition(), glm::vec2(7, 8));
        // Empties the stack for the next round. In the second round "upper" is already off and
        // "late" was never added, which is harmless because removing an unknown name does nothing.
        for (const char* name : {"late", "upper", "lower"})
            manager->RemoveWindow(name);
    }
}

// Covers both ways a manager can go: its scene object destroyed at once, and its own DestroySelf.
// Either happens in the middle of its refresh, so after the camera has rendered it must still put
// back the window, the camera target and the temporary texture, but must not go on to the blits.
TEST_F(UIBlurTest, AManagerDestroyedDuringTheCaptureStopsThereAndGivesTheCaptureBack) {
    render::Camera* camera = NewMainCamera();
    const Window window = NewWindow(30, 40);
    using Destroy = std::function<void(UIBlurManager&)>;
    for (const Destroy& destroy : {
             Destroy([](UIBlurManager& self) { engine::Object::DestroyImmediate(&self.GetSceneObject()); }),
             Destroy([](UIBlurManager& self) { self.DestroySelf(); }),
         }) {
        UIBlurManager* manager = UIBlurManager::Instance();
        manager->AddWindow("shop", *window.window, *window.holder);
        const int listener = render::RenderPipeline::AddBeginCameraRendering([&](render::Camera& rendered) {
            // HasInstance() is asked first because Instance() makes a manager when there is none,
            // and a later capture would then bring back what was just destroyed.
            if (rendered.GetTargetTexture() && UIBlurManager::HasInstance())
                destroy(*UIBlurManager::Instance());
        });
        render::RenderRecorder::Start(64);
        engine::World::RunFrame(0.1f);
        render::RenderPipeline::RemoveCameraRendering(listener);

        EXPECT_FALSE(UIBlurManager::HasInstance());
        EXPECT_EQ(window.window->GetPosition(), glm::vec2(30, 40));
        EXPECT_EQ(camera->GetTargetTexture(), nullptr);
        EXPECT_EQ(render::RenderTexture::CheckedOutTemporaryCount(), 0u);
        EXPECT_TRUE(render::RenderRecorder::Commands().empty()) << "no blit after the manager is gone";
    }
}

// One refresh is one down-sampling blit followed by three iterations of a horizontal and a
// vertical step, which makes 1 + 3 * 2 = 7 blits.
TEST_F(UIBlurTest, EachIterationWidensTheTapsByOneTexel) {
    NewMainCamera();
    UIBlurManager* manager = UIBlurManager::Instance();
    const Window window = NewWindow(0, 0);
    render::RenderRecorder::Start(64);
    manager->AddWindow("bag", *window.window, *window.holder);
    engine::World::RunFrame(0.1f);

    // Offsets are in texture coordinates, so one texel of the 540 wide texture is 1 / 540. The
    // zero in y shows that these steps spread sideways.
    EXPECT_THAT(HorizontalOffsets(),
                ::testing::ElementsAre(glm::vec4(1.0f / 540, 0, 0, 0), glm::vec4(2.0f / 540, 0, 0, 0),
                                       glm::vec4(3.0f / 540, 0, 0, 0)));
    std::vector<std::pair<std::string, int>> blits;
    for (const render::CommandRecord& record : render::RenderRecorder::Commands())
        blits.emplace_back(record.destination, record.materialPass);
    ASSERT_EQ(blits.size(), 7u);
    EXPECT_EQ(blits[0].first, texts::kBlurTextureName);
    EXPECT_EQ(blits[0].second, 0) << "down-sampled first";
    for (size_t i = 1; i < blits.size(); ++i) {
        EXPECT_EQ(blits[i].second, 1);
        // The steps alternate between two textures: odd blits write the temporary one and even
        // blits write back to the blur texture. Blit 6, the last, therefore leaves the result in
        // the texture the holders show.
        EXPECT_EQ(blits[i].first == texts::kBlurTextureName, i % 2 == 0) << i;
    }
}

// Removal searches from the top of the stack, so of two entries with the same name the one added
// last goes first.
TEST_F(UIBlurTest, RemovingTakesTheUpperOfTwoNamesakesAndTheLastWindowDoesNotRefresh) {
    NewMainCamera();
    UIBlurManager* manager = UIBlurManager::Instance();
    const Window a = NewWindow(0, 0);
    const Window b = NewWindow(0, 0);
    manager->AddWindow("dialog", *a.window, *a.holder);
    manager->AddWindow("dialog", *b.window, *b.holder);
    render::RenderRecorder::Start(64);
    engine::World::RunFrame(0.1f);
    // Two windows were added before this frame, yet the scene is captured once: requests within a
    // frame are merged.
    ASSERT_EQ(Renders(), 1u);

    manager->RemoveWindow("dialog");
    ASSERT_EQ(manager->GetWindows().size(), 1u);
    EXPECT_EQ(manager->GetWindows()[0].holder.Get(), a.holder.get());
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 2u);

    // A name that is not on the stack changes nothing, so it must not cost a capture either.
    manager->RemoveWindow("missing");
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 2u);

    // With the stack empty there is no holder left to show a picture, so this change asks for no
    // refresh, unlike the removal before it.
    manager->RemoveWindow("dialog");
    EXPECT_TRUE(manager->GetWindows().empty());
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 2u);
}

TEST_F(UIBlurTest, WithoutACameraTheRefreshIsSkippedAndTheFallbackCameraStandsIn) {
    UIBlurManager* manager = UIBlurManager::Instance();
    EXPECT_EQ(manager->GetRenderCamera(), nullptr);
    const Window window = NewWindow(0, 0);
    render::RenderRecorder::Start(64);
    manager->AddWindow("bag", *window.window, *window.holder);
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 0u);
    EXPECT_TRUE(render::RenderRecorder::Commands().empty());
    manager->DestroySelf();
    engine::World::RunFrame(0.1f);

    // This camera is found by its name alone, as it does not carry the main camera tag. It is
    // created before the second manager is asked for.
    auto* fallback =
        engine::SceneObject::Create(std::string(texts::kFallbackCameraName))->AddComponent<render::Camera>();
    UIBlurManager* again = UIBlurManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetRenderCamera(), fallback);
    again->AddWindow("bag", *window.window, *window.holder);
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 1u);
}

TEST_F(UIBlurTest, TheClientBringsItsOwnShaderAndRefusesAContentShaderWithTooFewPasses) {
    NewMainCamera();
    const Window window = NewWindow(0, 0);
    render::RenderRecorder::Start(64);
    // Drops the shader registered by SetUp, so the manager has to supply one itself.
    render::Shader::ClearRegistry();
    UIBlurManager* manager = UIBlurManager::Instance();
    const auto own = render::Shader::Find(texts::kBlurShaderName);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetPassCount(), texts::kBlurPassCount);
    ASSERT_NE(manager->GetBlurMaterial(), nullptr);
    manager->AddWindow("bag", *window.window, *window.holder);
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 1u);
    manager->DestroySelf();
    engine::World::RunFrame(0.1f);

    render::Shader::Register(std::string(texts::kBlurShaderName), 1);
    // The capture has to begin before Instance(), since the error is logged while the manager is
    // being made and not when a refresh is skipped.
    const engine::LogCapture log;
    UIBlurManager* refused = UIBlurManager::Instance();
    EXPECT_EQ(refused->GetBlurMaterial(), nullptr);
    refused->AddWindow("bag", *window.window, *window.holder);
    engine::World::RunFrame(0.1f);
    // A second window and a second frame give the error a chance to repeat, and the count below
    // shows that it does not.
    refused->AddWindow("shop", *window.window, *window.holder);
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 1u) << "nothing is drawn without both passes";
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "said once, when the manager is made";
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, fmt::format(fmt::runtime(texts::kErrShaderPasses),
                                                         texts::kBlurShaderName, 1, texts::kBlurPassCount)));
}

// A single bright texel in the middle of a row of nine makes the weights of the blur readable
// straight from the result.
TEST_F(UIBlurTest, TheBlurPassSpreadsABrightTexelSymmetricallyAndKeepsItsEnergy) {
    auto shader = render::Shader::Register("Test/Blur", 2);
    InstallUIBlurPasses(*shader);
    const render::Material material(shader);
    // Float texels keep the small weights from being rounded to 8 bits, and point filtering makes
    // each tap read exactly one texel instead of a mix of two.
    render::RenderTexture source(9, 1, 0, render::RenderTextureFormat::ARGBFloat);
    source.SetFilterMode(render::FilterMode::Point);
    source.WriteTexel(4, 0, glm::vec4(1.0f));
    render::RenderTexture blurred(9, 1, 0, render::RenderTextureFormat::ARGBFloat);
    // One texel of a nine texel row, so neighbouring taps fall on neighbouring texels.
    render::Shader::SetGlobalVector(texts::kBlurOffsetProperty, {1.0f / 9, 0, 0, 0});
    render::Graphics::Blit(source, blurred, material, 1);

    float sum = 0.0f;
    for (int x = 0; x < 9; ++x)
        sum += blurred.SampleTexel(x, 0).r;
    // The weights have to add up to one, otherwise each of the repeated steps would brighten or
    // darken the picture.
    EXPECT_NEAR(sum, 1.0f, 1e-3f);
    EXPECT_GT(blurred.SampleTexel(4, 0).r, blurred.SampleTexel(5, 0).r);
    EXPECT_GT(blurred.SampleTexel(5, 0).r, blurred.SampleTexel(6, 0).r);
    EXPECT_FLOAT_EQ(blurred.SampleTexel(3, 0).r, blurred.SampleTexel(5, 0).r);
    // Texel 7 is three away from the bright one, so with an offset of one texel the taps reach no
    // further than two texels to a side.
    EXPECT_EQ(blurred.SampleTexel(7, 0).r, 0.0f);
}

TEST_F(UIBlurTest, ScriptsStackWindowsThroughTheSingleton) {
    render::Camera* camera = NewMainCamera();
    camera->GetSceneObject().SetName("main");
    const Window window = NewWindow(0, 0);
    window.window->SetName("window");
    window.holder->SetName("holder");
    UIObjectExtension::FullScreenRect = {0.0f, 7.0f, 720.0f, 1280.0f};
    lua::Environment environment;
    lua::BindScene(environment);
    ui::BindUI(environment);
    render::BindRenderObjects(environment);
    render::BindCameras(environment);
    BindUIBlurManager(environment);
    // AddWindow already places the holder at (0, -7). The script then moves it to (1, 1), so the
    // position checked afterwards can come only from MakeFullScreen. The second AddWindow does not
    // place it again, because the holder already shows the picture.
    auto error = environment.DoString(R"(
        local blur = Native.UIBlurManager.Instance()
        local window = Native.GRoot.Instance:GetChild("window")
        local holder = window:GetChild("holder")
        blur:AddWindow("shop", window, holder)
        holder.position = Native.Vector2(1, 1)
        blur:MakeFullScreen(holder)
        cameraName = blur:GetRenderCamera().sceneObject.name
        blur:AddWindow("bag", window, holder)
        blur:RemoveWindow("shop")
    )",
                                      "=test");
    ASSERT_FALSE(error) << error->Message();
    EXPECT_EQ(environment.Global().Get("cameraName").AsString(), "main");
    EXPECT_EQ(window.holder->GetPosition(), glm::vec2(0.0f, -7.0f));
    ASSERT_EQ(UIBlurManager::Instance()->GetWindows().size(), 1u);
    EXPECT_EQ(UIBlurManager::Instance()->GetWindows()[0].windowName, "bag");
}

// A restart disposes the windows the closed environment stacked without taking them off the stack. The
// next environment's windows blur as before, and taking off its last one leaves nothing to refresh.
TEST_F(UIBlurTest, WindowsOfAClosedEnvironmentLeaveTheStackToTheNextOne) {
    NewMainCamera();
    // Runs code in a fresh environment with the window and its holder as globals. The environment
    // is returned so that the caller decides when it closes. Lua gets raw pointers, so the Window
    // has to outlive their use in the script.
    auto Scripts = [](const Window& window, const char* code) {
        auto environment = std::make_unique<lua::Environment>();
        lua::BindScene(*environment);
        ui::BindUI(*environment);
        BindUIBlurManager(*environment);
        lua::Value<ui::GComponent*>::Push(environment->State(), window.window.get());
        lua_setglobal(environment->State(), "window");
        lua::Value<ui::GGraph*>::Push(environment->State(), window.holder.get());
        lua_setglobal(environment->State(), "holder");
        if (auto error = environment->DoString(code, "=test"))
            ADD_FAILURE() << error->Message();
        return environment;
    };
    {
        // The script stacks "shop", its environment closes and the window is disposed, all without
        // a RemoveWindow. Leaving the block also releases the last references this test holds.
        Window old = NewWindow(0, 0);
        Scripts(old, R"(Native.UIBlurManager.Instance():AddWindow("shop", window, holder))")->Dispose();
        old.window->Dispose();
    }
    // Uses up the refresh requested for the old window before recording starts, so that the count
    // of 1 below belongs to the new window.
    engine::World::RunFrame(0.1f);
    render::RenderRecorder::Start(64);
    const Window next = NewWindow(50, 60);
    auto environment = Scripts(next, R"(
        blur = Native.UIBlurManager.Instance()
        blur:AddWindow("shop", window, holder)
    )");
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 1u);
    EXPECT_EQ(next.window->GetPosition(), glm::vec2(50.0f, 60.0f));
    // Both windows were stacked as "shop". If the disposed one still counted as an entry, the
    // stack would not be empty now and the next frame would capture again, giving 2.
    ASSERT_FALSE(environment->DoString(R"(blur:RemoveWindow("shop"))", "=test"));
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Renders(), 1u);
    EXPECT_TRUE(UIBlurManager::Instance()->GetWindows().empty());
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0u);
}

} // namespace
