/*
 * Drives the web view: Init sets its behaviour, Show loads a page and places it, Hide takes it
 * away. Show converts UI stage units to screen units, with the screen size coming from the engine
 * in the editor and from the web view elsewhere.
 */
#include "Scripts/Framework/WebView/UIWebController.h"

#include "Platform/Engine/AppInfo.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/SDK/NativeServiceTexts.h"

namespace {
namespace texts = native_texts::webview;

// On the desktop development platform the web view has no native screen of its own.
void ScreenSize(int& width, int& height) {
    if (engine::AppInfo::Current().isEditor) {
        width = engine::ScreenInfo::Current().width;
        height = engine::ScreenInfo::Current().height;
    } else {
        width = sdk::WebView::NativeScreenWidth();
        height = sdk::WebView::NativeScreenHeight();
    }
}
} // namespace

void UIWebController::Init() {
    if (!webView)
        return;
    webView->SetBackButtonEnabled(false);
    webView->SetRestoreViewHierarchyOnResume(true);
}

void UIWebController::Show(const std::string& url, float x, float y, float width, float height,
                           int32_t stageWidth, int32_t stageHeight) {
    if (!webView)
        return;
    // Both sides are divisors below, so the check comes before anything is loaded.
    if (stageWidth == 0 || stageHeight == 0) {
        Logger::LogError(texts::kEmptyStage, stageWidth, stageHeight);
        return;
    }
    int screenWidth = 0;
    int screenHeight = 0;
    ScreenSize(screenWidth, screenHeight);
    webView->Load(url);
    // With a 720 x 1280 stage on a 1080 x 1920 screen both ratios are 1.5, so x 100 lands at 150
    // and width 200 becomes 300. The axes scale separately, so a different aspect ratio stretches
    // the rectangle.
    const float ratioX = static_cast<float>(screenWidth) / static_cast<float>(stageWidth);
    const float ratioY = static_cast<float>(screenHeight) / static_cast<float>(stageHeight);
    webView->SetFrame({ratioX * x, ratioY * y, ratioX * width, ratioY * height});
    webView->Show(false, sdk::WebViewEdge::None, texts::kTransitionSeconds);
}

void UIWebController::Hide() {
    if (!webView)
        return;
    webView->Hide(false, sdk::WebViewEdge::None, texts::kTransitionSeconds);
}
