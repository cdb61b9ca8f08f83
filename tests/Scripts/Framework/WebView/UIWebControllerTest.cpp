#include "Scripts/Framework/WebView/UIWebController.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/WebView/WebViewLua.h"

#include <gtest/gtest.h>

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
        sdk::WebView::SetNativeScreenSize(1080, 1920);
        auto* object = engine::SceneObject::Create("WebWindow");
        view = object->AddComponent<sdk::WebView>();
        controller = object->AddComponent<UIWebController>();
        controller->webView = view;
    }
    void TearDown() override { engine::World::Reset(); }

    static WebViewCall ShowCall() {
        WebViewCall call{WebViewOp::Show};
        call.edge = WebViewEdge::None;
        call.duration = 0.4f;
        return call;
    }

    sdk::WebView* view = nullptr;
    UIWebController* controller = nullptr;
    engine::LogCapture log;
};

TEST_F(UIWebControllerTest, TheStageRectangleIsScaledToScreenPixels) {
    controller->Show("https://help.example/faq", 10, 20, 700, 1000, 720, 1280);

    WebViewCall load{WebViewOp::Load};
    load.url = "https://help.example/faq";
    WebViewCall frame{WebViewOp::SetFrame};
    frame.frame = WebViewFrame{15, 30, 1050, 1500};
    EXPECT_EQ(view->Calls(), (std::vector<WebViewCall>{load, frame, ShowCall()}));
    EXPECT_TRUE(view->IsShown());
}

TEST_F(UIWebControllerTest, ASecondShowMovesTheSameView) {
    controller->Show("https://a.example", 0, 0, 360, 640, 720, 1280);
    controller->Show("https://b.example", 360, 640, 360, 640, 720, 1280);
    EXPECT_EQ(view->GetUrl(), "https://b.example");
    EXPECT_EQ(view->GetFrame(), (WebViewFrame{540, 960, 540, 960}));
    EXPECT_EQ(view->Calls().size(), 6u);
}

TEST_F(UIWebControllerTest, TheEditorUsesTheScreenResolution) {
    engine::AppInfo::Current().isEditor = true;
    engine::ScreenInfo::Current().width = 540;
    engine::ScreenInfo::Current().height = 960;
    controller->Show("https://a.example", 72, 128, 720, 1280, 720, 1280);
    EXPECT_EQ(view->GetFrame(), (WebViewFrame{54, 96, 540, 960}));
}

TEST_F(UIWebControllerTest, AnEmptyStageIsRefusedWithOneLine) {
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
    WebViewCall hide{WebViewOp::Hide};
    hide.duration = 0.4f;
    EXPECT_EQ(view->Calls().back(), hide);
    EXPECT_FALSE(view->IsShown());
}

TEST_F(UIWebControllerTest, WithoutAWebViewEveryOperationDoesNothing) {
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<UIWebController>();
    bare->Init();
    bare->Show("https://a.example", 0, 0, 1, 1, 0, 0);
    bare->Hide();
    EXPECT_TRUE(log.Lines().empty());

    // A destroyed web view counts as unset.
    engine::Object::DestroyImmediate(view);
    controller->Show("https://a.example", 0, 0, 1, 1, 1, 1);
    controller->Hide();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UIWebControllerTest, ScriptsDriveTheController) {
    lua::Environment environment;
    BindUIWebController(environment);
    lua::Value<UIWebController*>::Push(environment.State(), controller);
    lua_setglobal(environment.State(), "web");
    ASSERT_FALSE(environment.DoString("web:Init()\n"
                                      "web:Show('https://a.example', 10, 20, 700, 1000, 720, 1280)\n"
                                      "web:Hide()",
                                      "=script"));
    EXPECT_EQ(view->GetFrame(), (WebViewFrame{15, 30, 1050, 1500}));
    EXPECT_FALSE(view->IsShown());
}

} // namespace
