/*
 * Renders the scene without the top modal window, blurs it at reduced size and shows it through
 * the windows' holder graphs. AddWindow and RemoveWindow only edit the stack and set the dirty
 * flag; LateUpdate then runs RefreshBlur, CaptureAndBlur and BlurInto in turn. Holders filled by
 * AddWindow share the one blurTexture, so a refresh changes the picture for all of them. Init must
 * run before the first AddWindow, or the holder gets no image.
 */
#include "Scripts/UIBlur/UIBlurManager.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Render/Graphics.h"
#include "Platform/Render/Shader.h"
#include "Platform/UI/GRoot.h"
#include "Platform/UI/Image.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/LuaHost/Extensions/UIObjectExtension.h"
#include "Scripts/UIBlur/UIBlurShader.h"
#include "Scripts/UIBlur/UIBlurTexts.h"

#include <algorithm>
#include <cmath>

namespace texts = ui_blur_texts;

namespace {

constexpr float kResolution = 0.5f;
constexpr glm::vec2 kOutOfView{-1000.0f, -1000.0f};

// Rounds up and never gives less than 1, so the texture has a valid size: 1081 becomes 541 and 0
// becomes 1.
int Half(int side) {
    return std::max(1, static_cast<int>(std::ceil(side * kResolution)));
}

} // namespace

void UIBlurManager::Init() {
    ComponentSingleton::Init();
    const engine::ScreenInfo& screen = engine::ScreenInfo::Current();
    blurTexture = std::make_shared<render::RenderTexture>(
        render::RenderTextureDescriptor{.width = Half(screen.width),
                                        .height = Half(screen.height),
                                        .depthBufferBits = 0,
                                        .colorFormat = render::RenderTextureFormat::ARGB32,
                                        .msaaSamples = 1,
                                        .filterMode = render::FilterMode::Bilinear,
                                        .useMipMap = false});
    blurTexture->SetAnisoLevel(0);
    blurTexture->SetName(std::string(texts::kBlurTextureName));
    if (engine::SceneObject* object = engine::SceneObject::Find(texts::kFallbackCameraName))
        fallbackCamera = object->GetComponent<render::Camera>();
    // May be null when the shader has too few passes; CaptureAndBlur then returns before
    // rendering.
    blurMaterial = MakeBlurMaterial();
}

std::shared_ptr<render::Material> UIBlurManager::MakeBlurMaterial() {
    // The blur shader is the client's own; content may ship one of that name, which must have both passes.
    std::shared_ptr<render::Shader> shader = render::Shader::Find(texts::kBlurShaderName);
    if (!shader)
        shader = render::Shader::Register(std::string(texts::kBlurShaderName), texts::kBlurPassCount);
    if (shader->GetPassCount() < texts::kBlurPassCount) {
        Logger::LogError(texts::kErrShaderPasses, texts::kBlurShaderName, shader->GetPassCount(),
                         texts::kBlurPassCount);
        return nullptr;
    }
    // Runs for a found shader as well as a newly registered one, so both passes are replaced by
    // the programs from UIBlurShader.
    InstallUIBlurPasses(*shader);
    return std::make_shared<render::Material>(shader);
}

void UIBlurManager::Dispose() {
    ComponentSingleton::Dispose();
    if (blurTexture)
        engine::Object::Destroy(blurTexture.get());
    blurTexture.reset();
}

// Runs before each stack edit, so a dead entry can neither match a name nor stay below a new
// window.
void UIBlurManager::DropGoneWindows() {
    // Windows disposed without being taken off, as a restart leaves those of the closed environment.
    std::erase_if(windows,
                  [](const WindowInfo& info) { return !info.windowTrans || info.windowTrans->IsDisposed(); });
}

void UIBlurManager::AddWindow(const std::string& windowName, ui::GComponent& window, ui::GGraph& holder) {
    DropGoneWindows();
    // A holder that already has a native object keeps it, so adding the same holder again does not
    // build a second image.
    if (!holder.GetNativeObject() && blurTexture) {
        auto image = std::make_shared<ui::Image>();
        image->SetTexture(blurTexture.get());
        image->SetColor(Brightness);
        if (const ui::GComponent* parent = holder.GetParent())
            holder.SetSize(parent->GetWidth(), holder.GetHeight());
        holder.SetNativeObject(image);
        holder.SetPivot(0.0f, 0.0f);
        // Stretches the texture to the root's width: a root 1200 wide and a texture 960 wide give
        // a scale of 1.25. One factor serves both axes, which keeps the picture's proportions, and
        // the zero pivot makes it grow from the top-left corner.
        const float scale = ui::GRoot::Instance().GetWidth() / static_cast<float>(blurTexture->GetWidth());
        holder.SetScale(scale, scale);
        MakeFullScreen(holder);
    }
    windows.push_back({windowName, engine::Ref<ui::GObject>(&window), engine::Ref<ui::GGraph>(&holder)});
    dirty = true;
}

void UIBlurManager::RemoveWindow(const std::string& windowName) {
    DropGoneWindows();
    // Searches from the top, so of two entries with the same name the later one goes.
    auto found = std::find_if(windows.rbegin(), windows.rend(),
                              [&](const WindowInfo& info) { return info.windowName == windowName; });
    if (found == windows.rend())
        return;
    // Converts the reverse iterator to the forward iterator of the same element; found.base()
    // alone would point one past it. With A, B, A the match is index 2, and this erases index 2.
    windows.erase(std::next(found).base());
    if (!windows.empty())
        dirty = true;
}

render::Camera* UIBlurManager::GetRenderCamera() const {
    render::Camera* main = render::Camera::GetMain();
    return main ? main : fallbackCamera.Get();
}

// Cancels the full-screen rectangle's offset: an origin of (40, 0) puts the holder at (-40, 0).
void UIBlurManager::MakeFullScreen(ui::GGraph& holder) {
    holder.SetPosition(-UIObjectExtension::FullScreenRect.x, -UIObjectExtension::FullScreenRect.y);
}

void UIBlurManager::LateUpdate() {
    if (!dirty || windows.empty())
        return;
    // Cleared before the render, so a stack change made by the render's listeners sets it again
    // and is picked up next frame. Several changes within one frame cost a single render.
    dirty = false;
    RefreshBlur();
}

// Needs a non-empty stack, which LateUpdate checks. The top window may already be gone, and then
// the capture runs with nothing moved.
void UIBlurManager::RefreshBlur() {
    // Lower windows stay in place and show, blurred, behind the top one. The window moved is the one
    // put back, even when the render's listeners change the stack meanwhile.
    const engine::Ref<ui::GObject> top = windows.back().windowTrans;
    const glm::vec2 position = top ? top->GetPosition() : glm::vec2(0.0f);
    if (top)
        top->SetPosition(kOutOfView.x, kOutOfView.y);
    CaptureAndBlur();
    if (top)
        top->SetPosition(position.x, position.y);
}

void UIBlurManager::CaptureAndBlur() {
    render::Camera* camera = GetRenderCamera();
    // Leaves the earlier picture in blurTexture when something needed is missing.
    if (!camera || !GetBlurMaterial() || !blurTexture)
        return;
    blurTexture->Clear(glm::vec4(0.0f));
    const engine::ScreenInfo& screen = engine::ScreenInfo::Current();
    render::RenderTexture* capture = render::RenderTexture::GetTemporary(screen.width, screen.height);
    // The render's listeners may destroy the camera or this manager.
    const engine::Ref<render::Camera> alive(camera);
    const engine::Ref<UIBlurManager> self(this);
    camera->SetTargetTexture(capture);
    camera->Render();
    // The camera must go back to drawing on the screen, or its next frames would land in the
    // released temporary texture.
    if (alive)
        alive->SetTargetTexture(nullptr);
    if (self)
        BlurInto(*capture);
    // Uses only the local pointer, so the capture is returned even when this manager was destroyed
    // during the render.
    render::RenderTexture::ReleaseTemporary(capture);
}

void UIBlurManager::BlurInto(render::RenderTexture& source) {
    render::Material* material = GetBlurMaterial();
    // Dispose may have run during the capture.
    if (!material || !blurTexture)
        return;
    // Shrinks the full-size capture into blurTexture, so the blur passes below handle about a
    // quarter of the pixels.
    render::Graphics::Blit(source, *blurTexture, *material, 0);
    const int width = blurTexture->GetWidth();
    const int height = blurTexture->GetHeight();
    render::RenderTexture* work = render::RenderTexture::GetTemporary(width, height);
    const int offsetId = render::Shader::PropertyToID(texts::kBlurOffsetProperty);
    // Each round blurs sideways into work and then vertically back, so the result always ends in
    // blurTexture. The distance grows per round: with BlurSize 1 and 3 iterations it is 1, 2 and 3
    // texels, divided by the side length to get texture coordinates. The offset is global state
    // and has to be set before the Blit that reads it.
    for (int i = 1; i <= BlurIterations; ++i) {
        const float distance = BlurSize * static_cast<float>(i);
        render::Shader::SetGlobalVector(offsetId, {distance / static_cast<float>(width), 0.0f, 0.0f, 0.0f});
        render::Graphics::Blit(*blurTexture, *work, *material, 1);
        render::Shader::SetGlobalVector(offsetId, {0.0f, distance / static_cast<float>(height), 0.0f, 0.0f});
        render::Graphics::Blit(*work, *blurTexture, *material, 1);
    }
    render::RenderTexture::ReleaseTemporary(work);
}
