/*
 * Drives a window made in Lua through show, hide and disposal and checks which calls reach the
 * view table bound to it. SetUp binds the scene, UI and window types and creates the globals view
 * and window; the view's methods append their names to the steps table. Steps joins that table
 * without clearing it, so each expectation repeats the whole history before it.
 */
#include "Scripts/LuaHost/Support/LuaWindow.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/UI/GRoot.h"
#include "Platform/UI/UILua.h"
#include "Scripts/LuaHost/Support/WindowLua.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Lua/LuaFixture.h"

#include <string>

namespace {

// A Lua window made by the scripts, with a view table that records each step it receives.
class LuaWindowTest : public lua::test::LuaTestOn<EngineTest> {
protected:
    void SetUp() override {
        LuaTestOn::SetUp();
        lua::BindScene(env);
        ui::BindUI(env);
        BindLuaWindow(env);
        // The methods sit in the metatable's __index and not in view itself, so the window has to
        // find them by a normal Lua lookup, as with a class instance.
        Run(R"(
            steps = {}
            local View = {}
            View.__index = View
            for _, name in ipairs({"OnInit", "OnShow", "OnHide", "DoShowAnimation", "DoHideAnimation"}) do
                View[name] = function(self) steps[#steps + 1] = name .. (self.tag or "") end
            end
            view = setmetatable({tag = ""}, View)
            window = Native.LuaWindow()
        )");
    }
    // The root is a singleton that outlives the test, so windows left on it are taken off before
    // the base tears down the rest.
    void TearDown() override {
        ui::GRoot::Instance().RemoveChildren(true);
        LuaTestOn::TearDown();
    }

    std::string Steps() {
        Run("joined = table.concat(steps, ' ')");
        return Global("joined").AsString();
    }

    engine::LogCapture log;
};

TEST_F(LuaWindowTest, WithoutAViewItShowsAndHidesLikeAPlainWindow) {
    Run("window:Show() shownAfterShow = window.isShowing window:Hide()");
    EXPECT_TRUE(Global("shownAfterShow").AsBool());
    Run("hiddenAfterHide = not window.isShowing");
    EXPECT_TRUE(Global("hiddenAfterHide").AsBool());
    EXPECT_EQ(Steps(), "");
}

TEST_F(LuaWindowTest, TheViewReceivesEachStepInOrderAndItsAnimationsReplaceTheDefaults) {
    Run("window:Bind(view) window:Show()");
    EXPECT_EQ(Steps(), "OnInit DoShowAnimation") << "OnShow is the view's own to call";
    Run("window:Hide()");
    EXPECT_EQ(Steps(), "OnInit DoShowAnimation DoHideAnimation");
    Run("stillShowing = window.isShowing");
    EXPECT_TRUE(Global("stillShowing").AsBool()) << "the view's hide animation did not hide it";
    // HideImmediately skips the hide animation and goes straight to OnHide. The second Show adds
    // no OnInit, because a window initialises once.
    Run("window:HideImmediately() window:Show()");
    EXPECT_EQ(Steps(), "OnInit DoShowAnimation DoHideAnimation OnHide DoShowAnimation");
    Run("window:Dispose()");
    EXPECT_EQ(Steps(), "OnInit DoShowAnimation DoHideAnimation OnHide DoShowAnimation OnHide")
        << "the view still hears the disposal's hide";
}

TEST_F(LuaWindowTest, AMissingOrFailingViewMethodIsLoggedAndTheWindowGoesOn) {
    Run(R"(
        window:Bind({OnInit = function() error("broken init") end})
        window:Show()
        showing = window.isShowing
    )");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "broken init"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no method 'DoShowAnimation'"));
    EXPECT_TRUE(Global("showing").AsBool());
}

TEST_F(LuaWindowTest, AViewThatDisposesItsWindowWhileItInitialisesEndsTheShow) {
    // Dispose runs in the middle of Show. This view has no DoShowAnimation, so going on to animate
    // with it would log an error, and the count of zero rules that out.
    Run(R"(
        window:Bind({OnInit = function() window:Dispose() end})
        window:Show()
    )");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "neither put on the root nor animated";
    EXPECT_EQ(ui::GRoot::Instance().NumChildren(), 0);
}

TEST_F(LuaWindowTest, DisposeUnbindsAndADisposedEnvironmentLeavesADeadView) {
    Run("window:Bind(view)");
    // The pointer is fetched while the environment still works, since the script cannot hand it
    // over after env.Dispose().
    lua_getglobal(L(), "window");
    LuaWindow* window = lua::Value<LuaWindow*>::Get(L(), -1);
    lua_pop(L(), 1);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetView(), nullptr);
    env.Dispose();
    window->Show();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "disposed"));
    // This shared owner keeps the window alive through Dispose, which may drop the last other
    // reference, so that GetView can still be called below.
    const auto held = window->shared_from_this();
    window->Dispose();
    EXPECT_EQ(window->GetView(), nullptr);
}

} // namespace
