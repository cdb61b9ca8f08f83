/*
 * Records each request made of a web view and updates the matching state at once, without drawing
 * anything. State and call log belong to each view, while the screen size is shared by all of
 * them.
 */
#include "Platform/Sdk/WebView.h"

#include <atomic>

namespace sdk {
namespace {
constexpr int kDefaultScreenWidth = 1080;
constexpr int kDefaultScreenHeight = 1920;

// Atomic because these are process-wide and read through static methods without a lock.
std::atomic<int> screenWidth{kDefaultScreenWidth};
std::atomic<int> screenHeight{kDefaultScreenHeight};
} // namespace

void WebView::SetBackButtonEnabled(bool enabled) {
    backButtonEnabled = enabled;
    calls.push_back({.op = WebViewOp::SetBackButtonEnabled, .flag = enabled});
}

void WebView::SetRestoreViewHierarchyOnResume(bool restore) {
    restoreOnResume = restore;
    calls.push_back({.op = WebViewOp::SetRestoreViewHierarchyOnResume, .flag = restore});
}

void WebView::Load(std::string newUrl) {
    // Copied first, since the log entry below takes the string by move.
    url = newUrl;
    calls.push_back({.op = WebViewOp::Load, .url = std::move(newUrl)});
}

void WebView::SetFrame(WebViewFrame newFrame) {
    frame = newFrame;
    calls.push_back({.op = WebViewOp::SetFrame, .frame = newFrame});
}

void WebView::Show(bool fade, WebViewEdge edge, float duration) {
    calls.push_back({.op = WebViewOp::Show, .flag = fade, .edge = edge, .duration = duration});
    // Takes effect immediately; fade, edge and duration are only logged, so no transition is
    // waited for.
    shown = true;
}

void WebView::Hide(bool fade, WebViewEdge edge, float duration) {
    calls.push_back({.op = WebViewOp::Hide, .flag = fade, .edge = edge, .duration = duration});
    shown = false;
}

int WebView::NativeScreenWidth() {
    return screenWidth.load();
}
int WebView::NativeScreenHeight() {
    return screenHeight.load();
}

void WebView::SetNativeScreenSize(int width, int height) {
    screenWidth.store(width);
    screenHeight.store(height);
}

} // namespace sdk
