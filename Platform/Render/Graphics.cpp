/*
 * Performs blits on the CPU, one destination pixel at a time. The public overloads all lead to
 * Run, which records the command, makes the destination the active target and then draws. Each
 * pixel comes from the material's shader pass program if there is one, otherwise from Sample with
 * the source's filter mode. Handles may lack a texture; such a blit is still recorded and sets the
 * active target, but draws nothing.
 */
#include "Platform/Render/Graphics.h"

#include "Platform/Render/Material.h"
#include "Platform/Render/RTHandle.h"
#include "Platform/Render/RenderRecorder.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace render {

namespace {

glm::vec4 SampleBilinear(const Texture& source, float u, float v) {
    // Texel centres lie at half coordinates, hence the -0.5. With width 4, u = 0.5 gives 1.5:
    // texels 1 and 2, weighted equally.
    const float sx = u * static_cast<float>(source.GetWidth()) - 0.5f;
    const float sy = v * static_cast<float>(source.GetHeight()) - 0.5f;
    // Floor rather than a plain cast, which would round negatives towards zero: u = 0 gives -0.5,
    // so x0 = -1 and the weight is 0.5. SampleTexel thus receives indices just outside the texture
    // at the edges.
    const float fx = std::floor(sx);
    const float fy = std::floor(sy);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const float wx = sx - fx;
    const float wy = sy - fy;
    const glm::vec4 bottom = source.SampleTexel(x0, y0) * (1.0f - wx) + source.SampleTexel(x0 + 1, y0) * wx;
    const glm::vec4 top =
        source.SampleTexel(x0, y0 + 1) * (1.0f - wx) + source.SampleTexel(x0 + 1, y0 + 1) * wx;
    return bottom * (1.0f - wy) + top * wy;
}

// No half-texel shift here: the texel containing the point is wanted, so width 4 and u = 0.5 give
// texel 2, and u = 1 gives index 4.
glm::vec4 SampleNearest(const Texture& source, float u, float v) {
    return source.SampleTexel(static_cast<int>(std::floor(u * static_cast<float>(source.GetWidth()))),
                              static_cast<int>(std::floor(v * static_cast<float>(source.GetHeight()))));
}

void Draw(const Texture& source, RenderTexture& destination, const Material* material, int pass) {
    const int width = destination.GetWidth();
    const int height = destination.GetHeight();
    // A source without texels leaves the destination cleared to zero, and the material's program
    // is not run.
    if (source.GetWidth() == 0 || source.GetHeight() == 0) {
        destination.Clear(glm::vec4(0.0f));
        return;
    }
    const Shader* shader = material ? material->GetShader() : nullptr;
    // A program can only be found through a material, so the dereference of material in the loop
    // is valid whenever program is set.
    const Shader::PassProgram* program = shader ? shader->GetPassProgram(pass) : nullptr;
    // Computed in full before writing, so a texture blitted onto itself reads its old contents.
    std::vector<glm::vec4> result;
    // The cast comes first so that the product is computed in size_t rather than int.
    result.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Samples at pixel centres: with height 4, row 0 reads v = 0.125. When source and
        // destination sizes match, these centres fall on texel centres, so a plain blit copies
        // texels without blending, up to float rounding.
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            result.push_back(program ? (*program)(source, {u, v}, *material)
                                     : Graphics::Sample(source, {u, v}));
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            destination.WriteTexel(x, y, result[static_cast<size_t>(y) * width + x]);
        }
    }
}

void Record(std::string source, std::string destination, const Material* material, int pass,
            std::string_view bufferName) {
    // Leaves before any copying, so the material and global vectors are duplicated only while
    // recording.
    if (!RenderRecorder::IsRecording())
        return;
    CommandRecord record;
    record.kind = CommandKind::Blit;
    record.bufferName = std::string(bufferName);
    record.source = std::move(source);
    record.destination = std::move(destination);
    if (material) {
        record.material = material;
        record.materialPass = pass;
        // A copy of the material as it is now; later changes to the original would otherwise show
        // up in the record.
        record.materialState = std::make_shared<const Material>(*material);
    }
    record.globalVectors = Shader::GetGlobalVectors();
    RenderRecorder::AddCommand(std::move(record));
}

void Run(const Texture* source, std::string sourceName, RenderTexture* destination,
         std::string destinationName, const Material* material, int pass, std::string_view bufferName) {
    // Recorded ahead of the null check below, so a blit with a missing texture still appears. The
    // destination stays active after the call.
    Record(std::move(sourceName), std::move(destinationName), material, pass, bufferName);
    RenderTexture::SetActive(destination);
    if (source && destination)
        Draw(*source, *destination, material, pass);
}

} // namespace

glm::vec4 Graphics::Sample(const Texture& source, glm::vec2 uv) {
    // Any filter mode other than Point is sampled bilinearly.
    return source.GetFilterMode() == FilterMode::Point ? SampleNearest(source, uv.x, uv.y)
                                                       : SampleBilinear(source, uv.x, uv.y);
}

void Graphics::Blit(const Texture& source, RenderTexture& destination) {
    // The pass of -1 goes unused, because without a material neither the drawing nor the record
    // reads it.
    Run(&source, source.GetName(), &destination, destination.GetName(), nullptr, -1, {});
}

void Graphics::Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass) {
    Run(&source, source.GetName(), &destination, destination.GetName(), &material, pass, {});
}

void Graphics::Blit(const RTHandle& source, const RTHandle& destination, const Material* material, int pass,
                    std::string_view bufferName) {
    Run(source.GetTexture(), source.GetName(), destination.GetTexture(), destination.GetName(), material,
        pass, bufferName);
}

} // namespace render
