/*
 * Supplies the copy and blur programs that UIBlurManager runs through Blit. The blur direction
 * comes from a global vector, so the same pass serves both the horizontal and the vertical step.
 */
#include "Scripts/UIBlur/UIBlurShader.h"

#include "Platform/Render/Graphics.h"
#include "Scripts/UIBlur/UIBlurTexts.h"

#include <array>

namespace {

// Weights of the centre tap and of the taps one and two offsets away on each side; they sum to 1.
constexpr std::array<float, 3> kWeights = {0.4026f, 0.2442f, 0.0545f};

} // namespace

void InstallUIBlurPasses(render::Shader& shader) {
    shader.SetPassProgram(0, [](const render::Texture& source, glm::vec2 uv, const render::Material&) {
        return render::Graphics::Sample(source, uv);
    });
    shader.SetPassProgram(1, [](const render::Texture& source, glm::vec2 uv, const render::Material&) {
        // The property id is looked up once, on the first run, because this program reads it for
        // every sample position.
        static const int offsetId = render::Shader::PropertyToID(ui_blur_texts::kBlurOffsetProperty);
        const glm::vec4 global = render::Shader::GetGlobalVector(offsetId);
        const glm::vec2 offset(global.x, global.y);
        glm::vec4 sum = render::Graphics::Sample(source, uv) * kWeights[0];
        // Reads both sides at one and two offsets. With an offset of 3 texels these are 3 and 6
        // texels away, and a uniform colour comes out unchanged.
        for (int tap = 1; tap < static_cast<int>(kWeights.size()); ++tap) {
            const glm::vec2 step = offset * static_cast<float>(tap);
            sum +=
                (render::Graphics::Sample(source, uv + step) + render::Graphics::Sample(source, uv - step)) *
                kWeights[static_cast<size_t>(tap)];
        }
        return sum;
    });
}
