#include "Scripts/Timeline/CustomTracks/DialogBubbleTrack.h"
#include "Platform/UI/GRichTextField.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "tests/Scripts/Plot/PlotFixture.h"

#include <glm/glm.hpp>

namespace {

constexpr const char* kBubble = R"({"tracks": [{"type": "DialogBubbleTrack", "clips": [
    {"start": 0.25, "duration": 0.5,
     "fields": {"FollowTarget": "hero", "Offset": [0, 2, 0], "Url": "ui://Plot/Bubble", "Tid": "7"}}]}]})";

class DialogBubbleTest : public PlotTest {
protected:
    void TearDown() override {
        if (LuaManager::HasInstance())
            LuaManager::Instance()->DestroySelf();
        PlotTest::TearDown();
    }

    // Enables the cut-scene and runs until its timeline plays at time 0. The cut-scene's camera,
    // the main one, looks along +z from (0, 0, -10), orthographic with size 5: 72 pixels per unit
    // on 720 pixels.
    void Start() {
        render::Camera* main = cut->GetComponentInChildren<render::Camera>(true);
        main->SetOrthographic(true);
        main->SetOrthographicSize(5.0f);
        main->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cut->GetTransform().Find("Hero")->SetPosition({1.0f, 0.0f, 3.0f});
        EnableInNextFrame();
        for (int i = 0; i < 3; ++i)
            engine::World::RunFrame(0.25f);
    }

    static void Scripts(const char* code) {
        auto error = LuaManager::Instance()->GetLuaEnv()->DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }

    ui::GObject* Bubble() const {
        return dynamic_cast<ui::GComponent*>(Child("dialogContainer"))->GetChildAt(0);
    }
    int Bubbles() const { return dynamic_cast<ui::GComponent*>(Child("dialogContainer"))->NumChildren(); }
    std::string BubbleText() const {
        auto* bubble = dynamic_cast<ui::GComponent*>(
            dynamic_cast<ui::GComponent*>(Child("dialogContainer"))->GetChildAt(0));
        return dynamic_cast<ui::GRichTextField*>(bubble->GetChild("txtContent"))->GetText();
    }
};

TEST_F(DialogBubbleTest, ABubbleLivesFromClipStartToClipEndWithTheScriptsTextAndFollowsItsTarget) {
    Scripts("PlotHelper = {GetDialogText = function(tid) return 'line ' .. tid end}");
    MakeCutscene(kBubble, true);
    Start();
    EXPECT_EQ(Bubbles(), 0);
    engine::World::RunFrame(0.25f);
    ASSERT_EQ(Bubbles(), 1);
    EXPECT_EQ(BubbleText(), "line 7");
    // Placed over the target raised by the offset: (1, 2, 3) is at screen (712, 504), and the
    // overlay's 720-unit-wide safe area starts 280 units in on a 1280-pixel screen.
    EXPECT_FLOAT_EQ(Bubble()->GetX(), 432.0f);
    EXPECT_FLOAT_EQ(Bubble()->GetY(), 216.0f);

    // A jump back into the clip while the bubble stands makes no second bubble.
    director->SetTime(0.3);
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Bubbles(), 1);
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Bubbles(), 0);
}

TEST_F(DialogBubbleTest, WithoutAHostOrWithAFailingScriptTheBubbleKeepsThePackageText) {
    for (const bool host : {false, true}) {
        if (host)
            Scripts("PlotHelper = {GetDialogText = function(tid) error('no line') end}");
        MakeCutscene(kBubble, true);
        Start();
        engine::World::RunFrame(0.25f);
        ASSERT_EQ(Bubbles(), 1);
        EXPECT_EQ(BubbleText(), "package text");
        EXPECT_EQ(log.Contains(engine::LogType::Error, "no line"), host);
        // Stopping the timeline drops the bubble with the graph.
        director->Stop();
        EXPECT_EQ(Bubbles(), 0);
        engine::Object::DestroyImmediate(cut);
    }
}

TEST_F(DialogBubbleTest, AMissingCutsceneTextChildOrEnvironmentLeavesTheBubbleAsItIs) {
    // A director that is not a cut-scene's shows nothing.
    auto* alone = engine::SceneObject::Create("Alone")->AddComponent<timeline::PlayableDirector>();
    DialogBubbleBehaviour behaviour;
    behaviour.Url = "ui://Plot/Bubble";
    behaviour.OnBehaviourPlay({*alone, 0.0, 0.0f});
    behaviour.ProcessFrame({*alone, 0.0, 0.0f});
    behaviour.OnBehaviourPause({*alone, 0.0, 0.0f});
    EXPECT_FALSE(behaviour.bubble);

    // A bubble without the text child is shown as its package made it; the scripts are not asked.
    Scripts("asked = false PlotHelper = {GetDialogText = function() asked = true return 'x' end}");
    std::string plain = kBubble;
    plain.replace(plain.find("ui://Plot/Bubble"), std::string("ui://Plot/Bubble").size(),
                  "ui://Plot/Overlay");
    MakeCutscene(plain, true);
    Start();
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_FALSE(LuaManager::Instance()->GetLuaEnv()->Global().Get("asked").AsBool());
    engine::Object::DestroyImmediate(cut);

    // A host whose environment is gone counts as no host.
    LuaManager::Instance()->Dispose();
    ASSERT_TRUE(LuaManager::HasInstance());
    ASSERT_EQ(LuaManager::Instance()->GetLuaEnv(), nullptr);
    MakeCutscene(kBubble, true);
    Start();
    engine::World::RunFrame(0.25f);
    ASSERT_EQ(Bubbles(), 1);
    EXPECT_EQ(BubbleText(), "package text");
}

} // namespace
