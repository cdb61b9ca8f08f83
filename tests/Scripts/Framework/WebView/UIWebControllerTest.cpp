/*
 * Checks UIWebController, which turns a rectangle in stage units into screen pixels and passes it
 * to a WebView. The web view records its calls, so the tests compare that list, the resulting
 * frame and the captured log. The first fixture wires controller and view by hand. The second
 * builds them from a JSON window template, where a field holds the path from the controller to the
 * view, and also drives a placed controller from Lua.
 */
#include "Scripts/Framework/WebView/UIWebController.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/ComponentRegistry.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Scripts/Framework/WebView/WebViewLua.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using sdk::WebViewCall;
using sdk::WebViewEdge;
using sdk::WebViewFrame;
using sdk::WebViewOp;

class UIWebControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::AppInfo::Reset();
        engine::ScreenInfo::Reset();
        // Against the 720 by 1280 stage used in most tests this gives a scale of 1.5 on both axes.
        sdk::WebView::SetNativeScreenSize(1080, 1920);
        auto* object = engine::SceneObject::Create("WebWindow");
        view = object->AddComponent<sdk::WebView>();
        controller = object->AddComponent<UIWebController>();
        controller->webView = view;
    }
    void TearDown() override { engine::World::Reset(); }

    // The expected show call: no edge to slide from and a duration of 0.4.
    static WebViewCall ShowCall() {
        WebViewCall call{WebViewOp::Show};
        call.edge = WebViewEdge::None;
        call.duration = 0.4f;
        return call;
    }

    sdk::WebView* view = nullptr;
    UIWebController* controller = nullptr;
    // Created before SetUp runs, so it also catches what is logged there.
    engine::LogCapture log;
};

TEST_F(UIWebControllerTest, TheStageRectangleIsScaledToScreenPixels) {
    controller->Show("https://help.example/faq", 10, 20, 700, 1000, 720, 1280);

    WebViewCall load{WebViewOp::Load};
    load.url = "https://help.example/faq";
    WebViewCall frame{WebViewOp::SetFrame};
    // Every value is multiplied by 1.5: 10 to 15, 20 to 30, 700 to 1050 and 1000 to 1500.
    frame.frame = WebViewFrame{15, 30, 1050, 1500};
    // The order counts as well: the address is loaded and the frame set before the view is shown.
    EXPECT_EQ(view->Calls(), (std::vector<WebViewCall>{load, frame, ShowCall()}));
    EXPECT_TRUE(view->IsShown());
}

TEST_F(UIWebControllerTest, ASecondShowMovesTheSameView) {
    controller->Show("https://a.example", 0, 0, 360, 640, 720, 1280);
    controller->Show("https://b.example", 360, 640, 360, 640, 720, 1280);
    EXPECT_EQ(view->GetUrl(), "https://b.example");
    EXPECT_EQ(view->GetFrame(), (WebViewFrame{540, 960, 540, 960}));
    // Three calls for each Show; moving the view adds no hide in between.
    EXPECT_EQ(view->Calls().size(), 6u);
}

TEST_F(UIWebControllerTest, TheEditorUsesTheScreenResolution) {
    // In the editor the size comes from ScreenInfo, not from the native screen. 540 / 720 is 0.75,
    // so 72 becomes 54 and 128 becomes 96; the native size would have given 108 and 192.
    engine::AppInfo::Current().isEditor = true;
    engine::ScreenInfo::Current().width = 540;
    engine::ScreenInfo::Current().height = 960;
    controller->Show("https://a.example", 72, 128, 720, 1280, 720, 1280);
    EXPECT_EQ(view->GetFrame(), (WebViewFrame{54, 96, 540, 960}));
}

TEST_F(UIWebControllerTest, AnEmptyStageIsRefusedWithOneLine) {
    // The scale divides by the stage size, so a zero on either axis has to be refused before the
    // view is touched.
    controller->Show("https://a.example", 1, 1, 1, 1, 0, 1280);
    controller->Show("https://a.example", 1, 1, 1, 1, 720, 0);
    EXPECT_TRUE(view->Calls().empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST_F(UIWebControllerTest, InitSetsTheOptionsAndHideSlidesNowhere) {
    controller->Init();
    EXPECT_FALSE(view->IsBackButtonEnabled());
    EXPECT_TRUE(view->IsRestoringViewHierarchy());
    controller->Show("https://a.example", 0, 0, 1, 1, 1, 1);
    controller->Hide();
    // The edge keeps its default here; only the duration is set for the comparison.
    WebViewCall hide{WebViewOp::Hide};
    hide.duration = 0.4f;
    EXPECT_EQ(view->Calls().back(), hide);
    EXPECT_FALSE(view->IsShown());
}

TEST_F(UIWebControllerTest, WithoutAWebViewEveryOperationDoesNothing) {
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<UIWebController>();
    bare->Init();
    // The stage is empty too, yet nothing is logged: a missing view ends the call before the stage
    // size is checked.
    bare->Show("https://a.example", 0, 0, 1, 1, 0, 0);
    bare->Hide();
    EXPECT_TRUE(log.Lines().empty());

    // A destroyed web view counts as unset.
    engine::Object::DestroyImmediate(view);
    controller->Show("https://a.example", 0, 0, 1, 1, 1, 1);
    controller->Hide();
    EXPECT_TRUE(log.Lines().empty());
}

// A window template as content places it: the controller on the window, its web view on a child.
class WebWindowTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::AppInfo::Reset();
        sdk::WebView::SetNativeScreenSize(1080, 1920);
        // Templates name components by text, so both types have to be registered before anything
        // is instantiated.
        engine::ComponentRegistry::Register<sdk::WebView>("WebView");
        engine::ComponentRegistry::Register<UIWebController>("UIWebController");
    }
    void TearDown() override { engine::World::Reset(); }

    // Puts the controller on the root and the view at Frame/View; the caller supplies only the
    // controller's fields.
    static nlohmann::json Window(nlohmann::json fields) {
        return {{"name", "WebWindow"},
                {"components", {{{"type", "UIWebController"}, {"fields", std::move(fields)}}}},
                {"children",
                 {{{"name", "Frame"},
                   {"children", {{{"name", "View"}, {"components", {{{"type", "WebView"}}}}}}}}}}};
    }
    // Expects a window built by Window(), since the result of Find is used without a check.
    static sdk::WebView* ViewOf(engine::SceneObject* window) {
        return window->GetTransform().Find("Frame/View")->GetSceneObject().GetComponent<sdk::WebView>();
    }

    engine::LogCapture log;
};

TEST_F(WebWindowTemplate, TheFieldNamesTheWebViewBelowTheController) {
    engine::SceneObject* window = engine::Instantiate(Window({{"webView", "Frame/View"}}));
    ASSERT_NE(window, nullptr);
    auto* controller = window->GetComponent<UIWebController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->webView.Get(), ViewOf(window));

    // A copy of the live window drives its own view, not the original's.
    engine::SceneObject* copy = engine::Instantiate(*window);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<UIWebController>()->webView.Get(), ViewOf(copy));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WebWindowTemplate, TheEmptyPathNamesTheControllersOwnObject) {
    nlohmann::json document = Window({{"webView", ""}});
    // The window now has two web views, one on the root and one at Frame/View, so the check can
    // tell which of them was chosen.
    document["components"].push_back({{"type", "WebView"}});
    engine::SceneObject* window = engine::Instantiate(document);
    EXPECT_EQ(window->GetComponent<UIWebController>()->webView.Get(), window->GetComponent<sdk::WebView>());
}

TEST_F(WebWindowTemplate, AWrongOrMissingFieldLeavesTheControllerWithoutAView) {
    struct Case {
        const char* name;
        nlohmann::json fields;
        size_t errors;
    };
    // Leaving the field out is allowed and logs nothing. A wrong type, an unknown path and an
    // object without a web view each log one error.
    const Case cases[] = {
        {"absent", nlohmann::json::object(), 0},
        {"not a text", {{"webView", 3}}, 1},
        {"no such object", {{"webView", "Frame/Nowhere"}}, 1},
        {"an object without a web view", {{"webView", "Frame"}}, 1},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so errors of earlier cases are not counted.
        engine::LogCapture caseLog;
        engine::SceneObject* window = engine::Instantiate(Window(c.fields));
        ASSERT_NE(window, nullptr) << c.name;
        auto* controller = window->GetComponent<UIWebController>();
        EXPECT_FALSE(controller->webView) << c.name;
        EXPECT_EQ(caseLog.Count(engine::LogType::Error), c.errors) << c.name;
        controller->Show("https://a.example", 0, 0, 1, 1, 1, 1);
        // The window does contain a view, so this shows that the controller does not fall back to
        // searching for one.
        EXPECT_TRUE(ViewOf(window)->Calls().empty()) << c.name;
    }
}

TEST_F(WebWindowTemplate, ScriptsFindThePlacedControllerAndDriveIt) {
    engine::SceneObject* window = engine::Instantiate(Window({{"webView", "Frame/View"}}));
    // The script looks the window up by this name.
    window->SetName("WebWindow");
    lua::Environment environment;
    lua::BindScene(environment);
    BindUIWebController(environment);
    ASSERT_FALSE(environment.DoString(
        "local N = Native\n"
        "local web = N.SceneObject.Find('WebWindow'):GetComponent(N.typeof(N.UIWebController))\n"
        "web:Init()\n"
        "web:Show('https://a.example', 10, 20, 700, 1000, 720, 1280)\n",
        "=script"));
    // The same numbers as in the direct test, again scaled by 1.5, so the script's arguments
    // arrive in the same order.
    EXPECT_EQ(ViewOf(window)->GetFrame(), (WebViewFrame{15, 30, 1050, 1500}));
    EXPECT_TRUE(ViewOf(window)->IsShown());
    EXPECT_FALSE(ViewOf(window)->IsBackButtonEnabled());
}

} // namespace
