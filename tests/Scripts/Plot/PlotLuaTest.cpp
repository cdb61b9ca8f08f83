/*
 * Drives a cut-scene from Lua and checks the results from C++. The fixture puts a Lua environment
 * on top of the cut-scene fixture and binds the scene, the UI and the plot components to it. The
 * script leaves its findings in globals, which the test reads back once the script has run.
 */
#include "Scripts/Plot/PlotLua.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/UI/UILua.h"
#include "Scripts/Common/Components/Animation/AnimationLua.h"
#include "Scripts/Timeline/CustomTracks/CustomTracksLua.h"
#include "Scripts/Timeline/CustomTracks/TimeMachineConditional.h"
#include "tests/Platform/Lua/LuaFixture.h"
#include "tests/Scripts/Plot/PlotFixture.h"

namespace {

// LuaTestOn stacks the script environment on PlotTest, so MakeCutscene and the journal are
// available next to Run and Global.
class PlotLuaTest : public lua::test::LuaTestOn<PlotTest> {
protected:
    void SetUp() override {
        // The base comes first: it prepares the environment that the bindings below are added to.
        LuaTestOn::SetUp();
        lua::BindScene(env);
        ui::BindUI(env);
        BindAnimEventListener(env);
        BindPlot(env);
        BindTimeMachineConditional(env);
    }
};

TEST_F(PlotLuaTest, ScriptsSkipThroughTheOverlayAndSetTheLeaveFlag) {
    // The nine-second clip cannot run out during the test, so an end event can come from the skip
    // alone.
    MakeCutscene(R"({"tracks": [{"type": "LuaEventTrack", "clips": [
        {"start": 0, "duration": 9, "fields": {"FuncName": "Hello"}}]}]})");
    EnableInNextFrame();
    // Names without local become globals and are read below. The custom handler is stored too late
    // to replace the button's own, so the click still sets HasSkipped.
    Run(R"lua(
        local N = Native
        cut = N.SceneObject.Find("Cut(Clone)")
        plot = cut:GetComponent(N.typeof(N.Plot))
        overlay = plot:GetUIPlot()
        gate = cut:GetComponent(N.typeof(N.TimeMachineConditional))
        gate.AntiRiotLeave = true
        black = plot.WhetherShowBlackScreen
        sameView = plot:GetUIPlotView() == overlay.MainView
        ownPlot = overlay.plot == plot
        local custom = function(event) end
        overlay.OnSkipClickCustom = custom
        keptHandler = overlay.OnSkipClickCustom == custom
        -- Set after the overlay started: the button still skips.
        overlay.MainView:GetChild("btnSkip"):FireClick()
        skipped = plot.HasSkipped
        bubble = overlay:AddDialog("ui://Plot/Bubble")
        overlay:RemoveDialog(bubble)
    )lua");
    EXPECT_TRUE(Global("black").AsBool());
    EXPECT_TRUE(cut->GetComponent<TimeMachineConditional>()->GetAntiRiotLeave());
    EXPECT_TRUE(Global("sameView").AsBool());
    EXPECT_TRUE(Global("ownPlot").AsBool());
    EXPECT_TRUE(Global("keptHandler").AsBool());
    EXPECT_TRUE(Global("skipped").AsBool());
    // The end event arrives with the next frame. Hello is missing from the journal because the
    // skip came during the wait, before the timeline had played.
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Heard(), "PlotEnd");
}

} // namespace
