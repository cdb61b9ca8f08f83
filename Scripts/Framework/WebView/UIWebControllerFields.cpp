/*
 * Connects the controller to its web view in two steps: Deserialize keeps the path as text, and
 * Awake looks up the object and its component. When no view is found, webView stays as it was.
 */
#include "Scripts/Framework/WebView/UIWebController.h"

#include "Platform/Engine/Transform.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Framework/WebView/WebViewTexts.h"

#include <nlohmann/json.hpp>

namespace texts = webview_texts;

void UIWebController::Deserialize(const nlohmann::json& fields) {
    if (!fields.is_object())
        return;
    const auto found = fields.find(texts::kFieldWebView);
    if (found == fields.end())
        return;
    // A value of the wrong type is logged, and any path read earlier stays.
    if (!found->is_string()) {
        Logger::LogError(texts::kFieldNotText, texts::kFieldWebView, GetSceneObject().GetName());
        return;
    }
    webViewPath = found->get<std::string>();
}

void UIWebController::Serialize(nlohmann::json& fields) const {
    // Without a path no field is written, so its absence survives a round trip.
    if (webViewPath)
        fields[std::string(texts::kFieldWebView)] = *webViewPath;
}

void UIWebController::Awake() {
    if (!webViewPath)
        return;
    engine::Transform* holder = GetTransform().Find(*webViewPath);
    sdk::WebView* view = holder ? holder->GetSceneObject().GetComponent<sdk::WebView>() : nullptr;
    if (!view) {
        Logger::LogError(texts::kNoWebView, *webViewPath, GetSceneObject().GetName());
        return;
    }
    webView = view;
}
