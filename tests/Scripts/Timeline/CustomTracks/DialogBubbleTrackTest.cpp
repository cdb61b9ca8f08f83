#include "Scripts/Timeline/CustomTracks/DialogBubbleTrack.h"
#include "Platform/UI/GRichTextField.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "tests/Scripts/Plot/PlotFixture.h"

#include <glm/glm.hpp>

#include <vector>

namespace {

constexpr const char* kBubble = R"({"tracks": [{"type": "DialogBubbleTrack", "clips": [
    {"start": 0.25, "duration": 0.5,
     "fields": {"FollowTarget": "hero", "Offset": [0, 2, 0], "Url": "ui://Plot/Bubble", "Tid": "7"}}]}]})";

class DialogBubbleTest : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        DialogBubbleBehaviour::SetPlacer(
            [this](ui::GObject*, const glm::vec3& point) { placed.push_back(point); });
    }
    void TearDown() override {
        DialogBubbleBehaviour::SetPlacer(nullptr);
        if (LuaManager::HasInstance())
            LuaManager::Instance()->DestroySelf();
        PlotTest::TearDown();
    }

    // Enables the cut-scene and runs until its timeline plays at time 0.
    void Start() {
        cut->GetTransform().Find("Hero")->SetPosition({1.0f, 0.0f, 3.0f});
        EnableInNextFrame();
        for (int i = 0; i < 3; ++i)
            engine::World::RunFrame(0.25f);
    }

    static void Scripts(const char* code) {
        auto error = LuaManager::Instance()->GetLuaEnv()->DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }

    int Bubbles() const { return dynamic_cast<ui::GComponent*>(Child("dialogContainer"))->NumChildren(); }
    std::string BubbleText() const {
        auto* bubble = dynamic_cast<ui::GComponent*>(
            dynamic_cast<ui::GComponent*>(Child("dialogContainer"))->GetChildAt(0));
        return dynamic_cast<ui::GRichTextField*>(bubble->GetChild("txtContent"))->GetText();
    }

    std::vector<glm::vec3> placed;
};

TEST_F(DialogBubbleTest, ABubbleLivesFromClipStartToClipEndWithTheScriptsTextAndFollowsItsTarget) {
    Scripts("PlotHelper = {GetDialogText = function(tid) return 'line ' .. tid end}");
    MakeCutscene(kBubble);
    Start();
    EXPECT_EQ(Bubbles(), 0);
    engine::World::RunFrame(0.25f);
    ASSERT_EQ(Bubbles(), 1);
    EXPECT_EQ(BubbleText(), "line 7");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], glm::vec3(1.0f, 2.0f, 3.0f));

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
        MakeCutscene(kBubble);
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

} // namespace
