/*
 * Drives UI objects from Lua scripts on a test stage, with a dialog parsed from inline JSON and
 * placed on the root. Each test runs a first script that registers callbacks, then sends pointer
 * input or runs frames from C++, then runs a second script that gathers results. What the second
 * script or the C++ checks need is kept in Lua globals, while locals end with the first script.
 */
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/UI/GButton.h"
#include "Platform/UI/UILua.h"
#include "Platform/UI/UIPackage.h"
#include "tests/Platform/Lua/LuaFixture.h"
#include "tests/Platform/UI/StageFixture.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

// The button covers x 10 to 90 and y 10 to 40, and the list begins at y 50, so a press at (40, 20)
// and one at (100, 100) reach different children.
const std::string Dialog = R"({"items": [
    {"type": "component", "name": "Dialog", "width": 300, "height": 200,
     "transitions": [{"name": "fade", "items": [{"property": "alpha", "from": 0, "to": 1, "duration": 0.1}]}],
     "children": [
        {"type": "component", "name": "ok", "control": "button", "title": "OK", "x": 10, "y": 10, "width": 80, "height": 30},
        {"type": "component", "name": "rows", "control": "list", "y": 50, "width": 300, "height": 150}]},
    {"type": "component", "name": "Row", "width": 300, "height": 20}
]})";

class InputLua : public lua::test::LuaTestOn<ui::test::StageTest> {
protected:
    // The package has to be registered before CreateObject, which finds it by the name Dlg.
    void SetUp() override {
        LuaTestOn::SetUp();
        lua::BindScene(env);
        ui::BindUI(env);
        std::string error;
        auto package = ui::UIPackage::Parse(
            "Dlg", "Dlg", std::span(reinterpret_cast<const uint8_t*>(Dialog.data()), Dialog.size()), error);
        ASSERT_NE(package, nullptr) << error;
        ui::UIPackage::AddPackage(package);
        // The dialog on the root, where scripts find it.
        auto pane = std::dynamic_pointer_cast<ui::GComponent>(ui::UIPackage::CreateObject("Dlg", "Dialog"));
        ASSERT_NE(pane, nullptr);
        pane->SetName("dialog");
        root().AddChild(pane);
    }
    // Registered packages are shared by the whole process, so they are removed here to keep them
    // from reaching the next test.
    void TearDown() override {
        ui::UIPackage::RemoveAllPackages();
        LuaTestOn::TearDown();
    }
};

TEST_F(InputLua, ScriptsShowAWindowAndHearItsButton) {
    Run(R"(
        local N = Native
        local pane = N.GRoot.Instance:GetChild("dialog")
        window = N.Window()
        window.contentPane = pane
        shownBefore = window.isShowing
        window:Show()
        shown = window.isShowing and pane.onStage
        ok = pane:GetChild("ok")
        title = ok.title
        clicks = {}
        okId = ok:AddClickListener(function(event)
            clicks[#clicks + 1] = event.type .. "@" .. event.position.x .. "," .. event.position.y
        end)
        stageTouches = 0
        N.Stage.AddEventListener("onTouchBegin", function(event)
            stageTouches = stageTouches + 1
            onUI = N.Stage.isTouchOnUI
            count = N.Stage.touchCount
        end)
    )");
    // This point lies inside the ok button, so press and release make one click there. The stage
    // listener sees the same press while one touch is down on the UI.
    Press({40, 20});
    Release({40, 20});
    // FireClick has no pointer behind it, so its entry in the click list carries 0.0,0.0. It must
    // come before the listener is removed, or the list would hold one click only. The pcall turns
    // the error from using a disposed window into a value the script can store.
    Run(R"(
        ok:FireClick()
        removed = ok:RemoveClickListener(okId)
        window:Hide()
        hidden = not window.isShowing
        window:Show()
        window:HideImmediately()
        window:Dispose()
        disposed = not pcall(function() return window.isShowing end)
        clickList = table.concat(clicks, " ")
    )");
    EXPECT_FALSE(Global("shownBefore").AsBool());
    EXPECT_TRUE(Global("shown").AsBool());
    EXPECT_EQ(Global("title").AsString(), "OK");
    EXPECT_EQ(Global("clickList").AsString(), "onClick@40.0,20.0 onClick@0.0,0.0");
    EXPECT_EQ(Global("stageTouches").AsNumber(), 1.0);
    EXPECT_TRUE(Global("onUI").AsBool());
    EXPECT_EQ(Global("count").AsNumber(), 1.0);
    EXPECT_TRUE(Global("removed").AsBool());
    EXPECT_TRUE(Global("hidden").AsBool());
    EXPECT_TRUE(Global("disposed").AsBool());
}

TEST_F(InputLua, ScriptsSwipeFillListsAndPlayTransitions) {
    Run(R"(
        local N = Native
        local pane = N.GRoot.Instance:GetChild("dialog")
        swipe = N.SwipeGesture(pane)
        moves = 0
        swipe:AddEventListener("onMove", function() moves = moves + 1 end)
        local rows = pane:GetChild("rows")
        rows.defaultItem = "ui://Dlg/Row"
        rendered = {}
        rows:SetItemRenderer(function(index, item) rendered[#rendered + 1] = index .. ":" .. item.position.y end)
        rows.numItems = 2
        faded = false
        pane:GetTransition("fade"):Play(function() faded = true end)
        noHost = not pcall(N.SwipeGesture, nil)
    )");
    // Two drags give two onMove events, and together they move the touch by 140 - 100 = 40, the x
    // position the script reads afterwards.
    Press({100, 100});
    Drag({120, 100});
    Drag({140, 100});
    Release({140, 100});
    // Ten frames of 1/60 s make about 0.167 s, which is longer than the fade's 0.1 s, so its
    // completion callback has run by the end.
    for (int i = 0; i < 10; ++i)
        engine::World::RunFrame(1.0f / 60.0f);
    Run(R"(
        swipeX = swipe.position.x
        swipe:Dispose()
        gone = not pcall(function() return swipe.started end)
        renderedList = table.concat(rendered, " ")
    )");
    EXPECT_EQ(Global("moves").AsNumber(), 2.0);
    EXPECT_EQ(Global("swipeX").AsNumber(), 40.0);
    EXPECT_TRUE(Global("gone").AsBool());
    // Indices count from 0, and an item is already in place when the renderer gets it: rows are 20
    // high, so the second one reports y 20.
    EXPECT_EQ(Global("renderedList").AsString(), "0:0.0 1:20.0");
    EXPECT_TRUE(Global("faded").AsBool());
    EXPECT_TRUE(Global("noHost").AsBool());
}

} // namespace
