#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Sdk/WebView.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

// Shows a web page in the in-app web view over a rectangle given in UI stage units. Every
// operation does nothing while webView is unset.
class UIWebController : public engine::Component {
public:
    // The web view it drives, set where the controller's object is built.
    engine::Ref<sdk::WebView> webView;

    // The view leaves the back key to the app and restores its hierarchy on resume.
    void Init();
    // Loads url, then places the view over the rectangle scaled from the stage to the screen
    // and shows it. A stage of width or height 0 is refused with one log line.
    void Show(const std::string& url, float x, float y, float width, float height, int32_t stageWidth,
              int32_t stageHeight);
    void Hide();

    // The template field webView: a path of object names below the controller's object ("" for the
    // object itself), resolved when the controller wakes, once its whole tree is built.
    void Deserialize(const nlohmann::json& fields) override;
    void Serialize(nlohmann::json& fields) const override;

protected:
    void Awake() override;

private:
    std::optional<std::string> webViewPath;
};
