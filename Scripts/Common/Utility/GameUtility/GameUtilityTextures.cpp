#include "Scripts/Common/Utility/GameUtility/GameUtility.h"

#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/Utility/GameUtility/FileOps.h"

#include "Platform/Render/Graphics.h"
#include "Platform/Render/ImageCodec.h"
#include "Platform/Render/RenderTexture.h"

#include <algorithm>

namespace texts = game_utility_texts;

namespace {

constexpr int kBlurSide = 25;
constexpr int kBlurDepthBits = 24;

} // namespace

std::shared_ptr<render::Texture2D> GameUtility::LoadTextureByPath(const std::string& path, int width,
                                                                  int height) {
    if (path.empty())
        return nullptr;
    std::vector<uint8_t> bytes = FileOps::ReadAll(path);
    // The decoder sets the real size; the asked one only has to be a valid one.
    auto texture = std::make_shared<render::Texture2D>(std::clamp(width, 1, render::MaxImageSide),
                                                       std::clamp(height, 1, render::MaxImageSide));
    if (!texture->LoadImage(bytes, true)) {
        Logger::LogError(texts::kImageNotDecoded, path);
        return nullptr;
    }
    return texture;
}

std::shared_ptr<render::Texture2D> GameUtility::ResizeTexture(const render::Texture2D* texture, int width,
                                                              int height) {
    if (!texture || !render::IsAcceptableImageSize(width, height))
        return nullptr;
    render::RenderTexture* target = render::RenderTexture::GetTemporary(
        width, height, kBlurDepthBits, render::RenderTextureFormat::Default,
        render::RenderTextureReadWrite::Linear);
    // Taken before the draw, which makes the target active.
    render::RenderTexture* previous = render::RenderTexture::GetActive();
    render::Graphics::Blit(*texture, *target);
    render::RenderTexture::SetActive(target);
    auto result = std::make_shared<render::Texture2D>(width, height, texture->GetFormat(), false);
    result->ReadPixels(render::RectInt{0, 0, width, height}, 0, 0);
    result->Apply();
    render::RenderTexture::SetActive(previous);
    render::RenderTexture::ReleaseTemporary(target);
    return result;
}

std::shared_ptr<render::Texture2D> GameUtility::GaussianBlur(const render::Texture2D* texture) {
    std::shared_ptr<render::Texture2D> blurred = ResizeTexture(texture, kBlurSide, kBlurSide);
    if (!blurred)
        return nullptr;
    std::vector<glm::vec4> colors = blurred->GetPixels();
    // In place: the left and lower neighbours are already averaged when a pixel is computed.
    for (int y = 1; y < kBlurSide - 1; ++y) {
        for (int x = 1; x < kBlurSide - 1; ++x) {
            glm::vec4 sum(0.0f);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    sum += colors[static_cast<size_t>((y + dy) * kBlurSide + x + dx)];
            }
            colors[static_cast<size_t>(y * kBlurSide + x)] = sum / 9.0f;
        }
    }
    blurred->SetPixels(colors);
    blurred->Apply();
    return blurred;
}
