#include "tools/ContentBuilder/GPUSkinningMode.h"

#include "Platform/Assets/GPUSkinningAnimationFile.h"
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "tools/ContentBuilder/BoneTextureBake.h"
#include "tools/ContentBuilder/GPUSkinningTexts.h"
#include "tools/ContentBuilder/ModeOptions.h"
#include "tools/ContentBuilder/ModeReport.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contentbuilder {
namespace {

namespace skin = skinning_texts;

// Each factor is a size_t, so the product is not worked out in a narrower type.
constexpr size_t kMaxTextureBytes = size_t(assets::skinning_file::kMaxTextureSide) *
                                    size_t(assets::skinning_file::kMaxTextureSide) *
                                    assets::skinning_file::kTexelBytes;

std::optional<std::vector<uint8_t>> ReadBounded(const std::string& path, size_t limit, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = fmt::format(fmt::runtime(skin::ErrRead), path);
        return std::nullopt;
    }
    // The size is checked before the read, so an oversized file never takes up memory. A file of
    // exactly the limit is accepted.
    if (size > limit) {
        error = fmt::format(fmt::runtime(skin::ErrTooLarge), path, limit);
        return std::nullopt;
    }
    auto bytes = GameUtility::SafeReadAllBytes(path);
    if (!bytes)
        error = fmt::format(fmt::runtime(skin::ErrRead), path);
    return bytes;
}

// Every frame of every clip takes 3 texels per bone.
bool TexelsSuffice(const assets::GPUSkinningAnimation& anim, std::string& error) {
    size_t frames = 0;
    for (const auto& clip : anim.clips)
        frames += clip.frames.size();
    const size_t texels = size_t(anim.textureWidth) * size_t(anim.textureHeight);
    // Two clips of 10 and 20 frames with 4 bones need 30 * 4 * 3 = 360 texels, so a 16 x 16
    // texture with 256 is refused and a 32 x 16 one with 512 passes.
    if (frames * anim.bones.size() * assets::skinning_file::kTexelsPerBone <= texels)
        return true;
    error = fmt::format(fmt::runtime(skin::ErrTexels), texels, frames, anim.bones.size());
    return false;
}

// Room for the texture the description names, so that the client's checks run before the texture is baked.
std::vector<uint8_t> BlankTexture(const nlohmann::json& document) {
    const auto side = [&](const char* key) {
        const auto found = document.find(key);
        // A number written as 512.0 is a floating-point value in JSON terms and counts as absent
        // here.
        if (found == document.end() || !found->is_number_integer())
            return int64_t{0};
        const int64_t value = found->get<int64_t>();
        // This runs before the description has been checked, so the range test keeps the product
        // below small enough to allocate. A side out of range becomes 0 and the texture empty.
        return value >= 1 && value <= assets::skinning_file::kMaxTextureSide ? value : int64_t{0};
    };
    const int64_t width = document.is_object() ? side(skin::KeyTextureWidth) : 0;
    const int64_t height = document.is_object() ? side(skin::KeyTextureHeight) : 0;
    return std::vector<uint8_t>(size_t(width * height) * assets::skinning_file::kTexelBytes);
}

} // namespace

int RunGPUSkinningMode(std::span<char* const> args) {
    std::string description;
    std::string texture;
    std::string output;
    ReadModeOptions(
        args,
        {{skin::OptDescription, &description}, {skin::OptTexture, &texture}, {skin::OptOutput, &output}});
    // Without --texture the run goes on, since the texture can be baked; the other two have no
    // fallback and their absence is a usage error, status 2.
    if (description.empty() || output.empty()) {
        fmt::print(stderr, "{}\n", skin::Usage);
        return 2;
    }
    std::string error;
    const auto text = ReadBounded(description, assets::skinning_file::kMaxDescriptionBytes, error);
    if (!text)
        return ReportFailure(error);
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value that
    // the next line tests.
    const nlohmann::json document = nlohmann::json::parse(text->begin(), text->end(), nullptr, false);
    if (document.is_discarded())
        return ReportFailure(fmt::format(fmt::runtime(skin::ErrJson), description));
    const std::optional<std::vector<uint8_t>> texels =
        texture.empty() ? BlankTexture(document) : ReadBounded(texture, kMaxTextureBytes, error);
    if (!texels)
        return ReportFailure(error);
    std::vector<uint8_t> packed = assets::EncodeGPUSkinningAnimation(document, *texels);
    // Checks the encoded bytes and not the inputs, so what is tested is the form the file will
    // have.
    const auto anim = assets::CheckGPUSkinningAnimation(packed, error);
    if (!anim)
        return ReportFailure(fmt::format(fmt::runtime(skin::ErrRefused), error));
    // Comes before baking, so that every frame and bone has its place in the texture.
    if (!TexelsSuffice(*anim, error))
        return ReportFailure(error);
    if (texture.empty()) {
        const auto baked = BakeBoneTexture(*anim, error);
        if (!baked)
            return ReportFailure(error);
        // Uses the same document as the first encoding, so only the texels change and anim still
        // describes the result.
        packed = assets::EncodeGPUSkinningAnimation(document, *baked);
    }
    if (!GameUtility::SafeWriteAllBytes(output, packed))
        return ReportFailure(fmt::format(fmt::runtime(skin::ErrWrite), output));
    // Reached only after the write succeeded; the figures come from the checked animation, not
    // from the raw description.
    fmt::print(fmt::runtime(skin::Built), output, anim->bones.size(), anim->clips.size(), anim->textureWidth,
               anim->textureHeight);
    fmt::print("\n");
    return 0;
}

} // namespace contentbuilder
