#include "tools/ContentBuilder/BoneTextureBake.h"

#include "Platform/Assets/GPUSkinningAnimationFile.h"
#include "tools/ContentBuilder/GPUSkinningTexts.h"

#include <fmt/format.h>
#include <glm/gtc/packing.hpp>

namespace contentbuilder {
namespace {

namespace file = assets::skinning_file;

void PutRow(std::vector<std::uint8_t>& texture, size_t texel, const glm::mat4& matrix, int row) {
    std::uint8_t* at = texture.data() + texel * file::kTexelBytes;
    for (int column = 0; column < 4; ++column) {
        const std::uint16_t half = glm::packHalf1x16(matrix[column][row]);
        at[column * 2] = static_cast<std::uint8_t>(half & 0xFF);
        at[column * 2 + 1] = static_cast<std::uint8_t>(half >> 8);
    }
}

} // namespace

std::optional<std::vector<std::uint8_t>> BakeBoneTexture(const assets::GPUSkinningAnimation& anim,
                                                         std::string& error) {
    const size_t texels = size_t(anim.textureWidth) * size_t(anim.textureHeight);
    std::vector<std::uint8_t> texture(texels * file::kTexelBytes);
    const glm::mat4 identity(1.0f);
    const size_t bones = anim.bones.size();
    for (const auto& clip : anim.clips) {
        const size_t needed = clip.frames.size() * bones * file::kTexelsPerBone;
        if (clip.pixelSegmentation < 0 || size_t(clip.pixelSegmentation) > texels ||
            needed > texels - size_t(clip.pixelSegmentation)) {
            error = fmt::format(fmt::runtime(skinning_texts::ErrClipTexels), clip.name,
                                clip.pixelSegmentation, needed, texels);
            return std::nullopt;
        }
        size_t texel = size_t(clip.pixelSegmentation);
        for (const auto& frame : clip.frames) {
            for (size_t bone = 0; bone < bones; ++bone) {
                const glm::mat4& matrix = bone < frame.matrices.size() ? frame.matrices[bone] : identity;
                for (size_t row = 0; row < file::kTexelsPerBone; ++row)
                    PutRow(texture, texel++, matrix, static_cast<int>(row));
            }
        }
    }
    return texture;
}

} // namespace contentbuilder
