#pragma once

#include "Platform/Engine/Component.h"

#include <string>
#include <vector>

namespace sdk {

// The side a web view slides in from or out to.
enum class WebViewEdge { None, Top, Left, Bottom, Right };

// A rectangle in screen pixels, origin top left as the phone's views use.
struct WebViewFrame {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const WebViewFrame&) const = default;
};

enum class WebViewOp { SetBackButtonEnabled, SetRestoreViewHierarchyOnResume, Load, SetFrame, Show, Hide };

struct WebViewCall {
    WebViewOp op;
    bool flag = false; // the option's value, or the fade flag of Show and Hide
    std::string url{};
    WebViewFrame frame{};
    WebViewEdge edge = WebViewEdge::None;
    float duration = 0.0f;

    bool operator==(const WebViewCall&) const = default;
};

// The phone's in-app web view as a component. Headless: it records what it is asked to do and
// keeps the resulting state.
class WebView : public engine::Component {
public:
    WebView() = default;

    void SetBackButtonEnabled(bool enabled);
    void SetRestoreViewHierarchyOnResume(bool restore);
    void Load(std::string url);
    void SetFrame(WebViewFrame frame);
    void Show(bool fade, WebViewEdge edge, float duration);
    void Hide(bool fade, WebViewEdge edge, float duration);

    // The phone's screen in pixels as the web view reports it.
    static int NativeScreenWidth();
    static int NativeScreenHeight();
    static void SetNativeScreenSize(int width, int height);

    bool IsBackButtonEnabled() const { return backButtonEnabled; }
    bool IsRestoringViewHierarchy() const { return restoreOnResume; }
    const std::string& GetUrl() const { return url; }
    const WebViewFrame& GetFrame() const { return frame; }
    bool IsShown() const { return shown; }
    const std::vector<WebViewCall>& Calls() const { return calls; }

private:
    bool backButtonEnabled = true;
    bool restoreOnResume = false;
    std::string url{};
    WebViewFrame frame{};
    bool shown = false;
    std::vector<WebViewCall> calls;
};

} // namespace sdk
