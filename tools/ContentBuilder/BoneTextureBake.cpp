/*
 * Bakes the bone matrices of an animation's clips into the bytes of one half float texture.
 * BakeBoneTexture checks that a clip fits, notes its range as a Span and lets PutRow write one
 * matrix row per texel. Once all clips are written, Overlapping looks for ranges that collide, and
 * the texture is returned only if there are none.
 */
#include "tools/ContentBuilder/BoneTextureBake.h"

#include "Platform/Assets/GPUSkinningAnimationFile.h"
#include "tools/ContentBuilder/GPUSkinningTexts.h"

#include <fmt/format.h>
#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <cmath>

namespace contentbuilder {
namespace {

namespace file = assets::skinning_file;

// The largest finite half float.
constexpr float kMaxHalf = 65504.0f;

// False, writing nothing, when a number of the row has no finite half float.
bool PutRow(std::vector<std::uint8_t>& texture, size_t texel, const glm::mat4& matrix, int row) {
    // The whole row is checked before a byte is written. The negated comparison also catches NaN,
    // for which every <= is false.
    for (int column = 0; column < 4; ++column)
        if (!(std::fabs(matrix[column][row]) <= kMaxHalf))
            return false;
    std::uint8_t* at = texture.data() + texel * file::kTexelBytes;
    for (int column = 0; column < 4; ++column) {
        // glm indexes by column first, so this walks along one row. The low byte goes first: 1.0
        // is 0x3C00 and is stored as 00 3C.
        const std::uint16_t half = glm::packHalf1x16(matrix[column][row]);
        at[column * 2] = static_cast<std::uint8_t>(half & 0xFF);
        at[column * 2 + 1] = static_cast<std::uint8_t>(half >> 8);
    }
    return true;
}

// The texels from first up to last (exclusive) that one clip's frames take.
struct Span {
    size_t first, last;
    // Points at the name inside the animation, which must outlive the span.
    const std::string* clip;
};

// A clip whose frames would overwrite another's, or null.
const Span* Overlapping(std::vector<Span>& spans) {
    // After sorting by start, comparing neighbours is enough: if any two ranges overlap, some
    // neighbouring pair does. Ranges 0 to 12 and 12 to 24 only touch and pass; 0 to 12 and 9 to 15
    // collide.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].last)
            return &spans[i];
    return nullptr;
}

} // namespace

std::optional<std::vector<std::uint8_t>> BakeBoneTexture(const assets::GPUSkinningAnimation& anim,
                                                         std::string& error) {
    // Both sides are widened before the multiplication so that it is not done in int.
    const size_t texels = size_t(anim.textureWidth) * size_t(anim.textureHeight);
    std::vector<std::uint8_t> texture(texels * file::kTexelBytes);
    const glm::mat4 identity(1.0f);
    const size_t bones = anim.bones.size();
    std::vector<Span> spans;
    for (const auto& clip : anim.clips) {
        const size_t needed = clip.frames.size() * bones * file::kTexelsPerBone;
        // The order matters: the start is known to be between 0 and texels before it is
        // subtracted, so the unsigned difference cannot wrap. With 100 texels, a start of 90
        // leaves 10, and a clip needing 24 is refused.
        if (clip.pixelSegmentation < 0 || size_t(clip.pixelSegmentation) > texels ||
            needed > texels - size_t(clip.pixelSegmentation)) {
            error = fmt::format(fmt::runtime(skinning_texts::ErrClipTexels), clip.name,
                                clip.pixelSegmentation, needed, texels);
            return std::nullopt;
        }
        // An empty range is left out, since one starting inside another clip's range would be
        // reported as an overlap.
        if (needed > 0)
            spans.push_back(
                {size_t(clip.pixelSegmentation), size_t(clip.pixelSegmentation) + needed, &clip.name});
        size_t texel = size_t(clip.pixelSegmentation);
        for (size_t f = 0; f < clip.frames.size(); ++f) {
            const auto& frame = clip.frames[f];
            for (size_t bone = 0; bone < bones; ++bone) {
                // A frame may hold fewer matrices than there are bones; the rest get the identity,
                // so each frame takes the same number of texels.
                const glm::mat4& matrix = bone < frame.matrices.size() ? frame.matrices[bone] : identity;
                for (size_t row = 0; row < file::kTexelsPerBone; ++row) {
                    if (!PutRow(texture, texel++, matrix, static_cast<int>(row))) {
                        error = fmt::format(fmt::runtime(skinning_texts::ErrHalfRange), clip.name, f, bone);
                        return std::nullopt;
                    }
                }
            }
        }
    }
    // By now a colliding clip has already overwritten texels, but the texture is dropped with the
    // error. The clip named is the later of the two in sorted order.
    if (const Span* shared = Overlapping(spans)) {
        error = fmt::format(fmt::runtime(skinning_texts::ErrClipsOverlap), *shared->clip, shared->first);
        return std::nullopt;
    }
    return texture;
}

} // namespace contentbuilder
