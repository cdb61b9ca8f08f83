/*
 * Turns a file's bytes into an engine object. MakeAsset picks a maker by AssetType; a maker that
 * fails returns null, which MakeAsset turns into an error text. The JSON kinds share one parse in
 * MakeFromJson before the document goes on to the parser of its own module. TypeMatches takes no
 * part in the making: it just compares a stored kind with a wanted one.
 */
#include "Platform/Assets/AssetFactory.h"

#include "Platform/Animation/AnimatorController.h"
#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/GPUSkinningAnimationFile.h"
#include "Platform/Assets/LittleEndian.h"
#include "Platform/Assets/SdfFont.h"
#include "Platform/Render/RenderAssets.h"
#include "Platform/Skeletal/SkeletonData.h"
#include "Platform/Timeline/TimelineAsset.h"

#include <fmt/format.h>

#include <cstring>

namespace assets {
namespace {

constexpr size_t RiffHeaderLength = 12;
constexpr size_t ChunkHeaderLength = 8;
// This and the next two offsets count from the start of the fmt chunk's body, not from its header.
// A body of 16 bytes just covers the last field, which is read from bytes 14 and 15.
constexpr size_t FmtChannels = 2;
constexpr size_t FmtRate = 4;
constexpr size_t FmtBits = 14;
constexpr size_t FmtMinLength = 16;
constexpr unsigned BitsPerByte = 8;

// Walks the RIFF chunks up to the data chunk and works out the sample count from its length; the
// samples themselves are not kept. The fmt chunk has to come before data, since the frame size
// depends on it.
std::shared_ptr<engine::Object> MakeAudioClip(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The size test comes first because the two comparisons read the first 12 bytes.
    if (bytes.size() < RiffHeaderLength || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return nullptr;
    }
    uint32_t rate = 0;
    uint16_t channels = 0;
    uint16_t bits = 0;
    size_t at = RiffHeaderLength;
    while (at + ChunkHeaderLength <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t length = Get32(chunk + 4);
        const uint8_t* body = chunk + ChunkHeaderLength;
        const size_t left = bytes.size() - at - ChunkHeaderLength;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= FmtMinLength && left >= FmtMinLength) {
            channels = Get16(body + FmtChannels);
            rate = Get32(body + FmtRate);
            bits = Get16(body + FmtBits);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Bytes of one sample over all channels: 2 channels of 16 bits give 2 * (16 / 8) = 4,
            // so 176400 data bytes make 44100 samples. Zero means that no usable fmt chunk came
            // first, and would be a division by zero below.
            const unsigned frameBytes = channels * (bits / BitsPerByte);
            if (frameBytes == 0) {
                return nullptr;
            }
            // The length in the header can exceed what the file holds, so the bytes really present
            // cap it. The division then drops an incomplete last frame.
            const uint64_t dataLength = std::min<uint64_t>(length, left);
            return std::make_shared<AudioClip>(name, rate, channels, dataLength / frameBytes);
        }
        // RIFF pads chunks to an even size without counting the pad byte: a length of 5 moves on
        // by 8 + 5 + 1 = 14 bytes.
        at += ChunkHeaderLength + length + (length & 1u);
    }
    return nullptr;
}

std::shared_ptr<engine::Object> MakeFromJson(AssetType type, const std::string& name,
                                             const std::vector<uint8_t>& bytes, std::string& why) {
    // The last argument turns exceptions off, so malformed text gives a discarded value. In that
    // case why stays empty and the error carries no reason.
    nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded()) {
        return nullptr;
    }
    switch (type) {
    case AssetType::Json:
    case AssetType::WorldMap:
        return std::make_shared<JsonAsset>(name, std::move(document));
    case AssetType::Material:
        return render::MaterialFromJson(document, name, why);
    case AssetType::Mesh:
        return render::MeshFromJson(document, name, why);
    case AssetType::Shaders:
        return render::ShadersFromJson(document, name, why);
    case AssetType::AnimatorController:
        return animation::AnimatorController::FromJson(document, name, why);
    case AssetType::SkeletonData:
        return skeletal::SkeletonData::FromJson(document, name, why);
    case AssetType::Timeline:
        return timeline::TimelineAsset::FromJson(document, name, why);
    // Of the kinds MakeAsset sends here, Template is the one without a case. A JSON kind added
    // there but not here would quietly become a TemplateAsset.
    default:
        return std::make_shared<TemplateAsset>(name, std::move(document));
    }
}

std::shared_ptr<render::Texture2D> MakeTexture(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto texture = std::make_shared<render::Texture2D>(1, 1);
    texture->SetName(name);
    if (!texture->LoadImage(bytes)) {
        return nullptr;
    }
    return texture;
}

} // namespace

bool TypeMatches(AssetType stored, AssetType wanted) {
    const auto isImage = [](AssetType t) { return t == AssetType::Texture || t == AssetType::Sprite; };
    // Raw files match nothing but raw files, not even Any or Text. Past this test Any and Text
    // accept whatever is stored, and pictures pass for each other: a stored Sprite serves a wanted
    // Texture, while a stored Text does not serve a wanted Mesh.
    if (stored == AssetType::RawFile || wanted == AssetType::RawFile) {
        return stored == wanted;
    }
    return wanted == AssetType::Any || wanted == stored || wanted == AssetType::Text ||
           (isImage(stored) && isImage(wanted));
}

std::shared_ptr<engine::Object> MakeAsset(AssetType type, const std::string& name, std::vector<uint8_t> bytes,
                                          std::string& error) {
    std::shared_ptr<engine::Object> object;
    std::string why;
    switch (type) {
    case AssetType::Any:
    case AssetType::Text:
        object = std::make_shared<TextAsset>(name, std::move(bytes));
        break;
    case AssetType::Json:
    case AssetType::Template:
    case AssetType::Material:
    case AssetType::Mesh:
    case AssetType::Shaders:
    case AssetType::AnimatorController:
    case AssetType::SkeletonData:
    case AssetType::WorldMap:
    case AssetType::Timeline:
        object = MakeFromJson(type, name, bytes, why);
        break;
    case AssetType::AudioClip:
        object = MakeAudioClip(name, bytes);
        break;
    case AssetType::Font:
        object = std::make_shared<FontAsset>(name, std::move(bytes));
        break;
    case AssetType::Texture:
        object = MakeTexture(name, bytes);
        break;
    case AssetType::Sprite:
        // A picture that fails to load leaves object null, so the sprite case ends in the same
        // error as the others.
        if (auto texture = MakeTexture(name, bytes)) {
            object = std::make_shared<Sprite>(name, std::move(texture));
        }
        break;
    case AssetType::SdfFont:
        object = MakeSdfFont(name, bytes, error);
        break;
    case AssetType::GPUSkinningAnimation:
        object = MakeGPUSkinningAnimation(name, bytes, why);
        break;
    case AssetType::RawFile:
        break;
    }
    if (!object) {
        error = fmt::format(fmt::runtime(texts::ErrDecode), name, AssetTypeName(type));
        if (!why.empty()) {
            error += fmt::format(fmt::runtime(texts::ErrDecodeReason), why);
        }
    }
    return object;
}

} // namespace assets
