#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/GGraph.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

// Keeps the stack of modal windows that show a darkened, blurred picture of what lies behind them.
// The picture is rendered and blurred at half the screen resolution only when the stack changes,
// after the frame's updates, with the top window moved out of view.
class UIBlurManager : public ComponentSingleton<UIBlurManager> {
public:
    struct WindowInfo {
        std::string windowName;
        // The window's root display container: what is moved out of view.
        engine::Ref<ui::GObject> windowTrans;
        engine::Ref<ui::GGraph> holder;
    };

    float BlurSize = 1.0f;
    int BlurIterations = 3;
    glm::vec4 Brightness{0.36f, 0.36f, 0.36f, 1.0f};

    void AddWindow(const std::string& windowName, ui::GComponent& window, ui::GGraph& holder);
    // Removes the upper entry of that name only.
    void RemoveWindow(const std::string& windowName);
    // The main camera, else the fallback camera; none when neither exists.
    render::Camera* GetRenderCamera() const;
    static void MakeFullScreen(ui::GGraph& holder);

    const std::vector<WindowInfo>& GetWindows() const { return windows; }
    render::RenderTexture* GetBlurTexture() const { return blurTexture.get(); }
    render::Material* GetBlurMaterial() const { return render::Live(blurMaterial); }

    void Init() override;
    void Dispose() override;

protected:
    void LateUpdate() override;

private:
    static std::shared_ptr<render::Material> MakeBlurMaterial();
    void DropGoneWindows();
    void RefreshBlur();
    void CaptureAndBlur();
    void BlurInto(render::RenderTexture& source);

    std::vector<WindowInfo> windows;
    std::shared_ptr<render::RenderTexture> blurTexture;
    engine::Ref<render::Camera> fallbackCamera;
    std::shared_ptr<render::Material> blurMaterial;
    bool dirty = false;
};
