/*
 * Checks that a WebView component logs the calls made on it in order and with their arguments,
 * while its getters report the latest state. The native screen size is static, shared by the
 * views, so a test that changes it has to put it back.
 */
#include "Platform/Sdk/WebView.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

TEST(WebViewTest, RecordsOptionsLoadsFramesAndVisibilityInOrder) {
    engine::World::Reset();
    auto* view = engine::SceneObject::Create("Web")->AddComponent<WebView>();
    view->SetBackButtonEnabled(false);
    view->SetRestoreViewHierarchyOnResume(true);
    view->Load("https://example.com/a");
    view->SetFrame({15, 30, 1050, 1500});
    view->Show(false, WebViewEdge::None, 0.4f);
    view->Load("https://example.com/b");
    view->Hide(true, WebViewEdge::Left, 0.2f);

    // Fields left out of a designated initialiser take their defaults, so an entry is expected to
    // carry only what its own call was given.
    const std::vector<WebViewCall> expected = {
        {.op = WebViewOp::SetBackButtonEnabled, .flag = false},
        {.op = WebViewOp::SetRestoreViewHierarchyOnResume, .flag = true},
        {.op = WebViewOp::Load, .url = "https://example.com/a"},
        {.op = WebViewOp::SetFrame, .frame = {15, 30, 1050, 1500}},
        {.op = WebViewOp::Show, .flag = false, .edge = WebViewEdge::None, .duration = 0.4f},
        {.op = WebViewOp::Load, .url = "https://example.com/b"},
        {.op = WebViewOp::Hide, .flag = true, .edge = WebViewEdge::Left, .duration = 0.2f},
    };
    EXPECT_EQ(view->Calls(), expected);
    EXPECT_FALSE(view->IsBackButtonEnabled());
    EXPECT_TRUE(view->IsRestoringViewHierarchy());
    // The log keeps both loads, but the getter gives the last one.
    EXPECT_EQ(view->GetUrl(), "https://example.com/b");
    EXPECT_EQ(view->GetFrame(), (WebViewFrame{15, 30, 1050, 1500}));
    EXPECT_FALSE(view->IsShown());
    engine::World::Reset();
}

TEST(WebViewTest, NativeScreenSizeIsTheDevicesUntilSet) {
    EXPECT_EQ(WebView::NativeScreenWidth(), 1080);
    EXPECT_EQ(WebView::NativeScreenHeight(), 1920);
    WebView::SetNativeScreenSize(720, 1280);
    EXPECT_EQ(WebView::NativeScreenWidth(), 720);
    EXPECT_EQ(WebView::NativeScreenHeight(), 1280);
    // Restores the size checked at the top, which would otherwise stay at 720 by 1280 for later
    // tests in the same process.
    WebView::SetNativeScreenSize(1080, 1920);
}

} // namespace
} // namespace sdk
