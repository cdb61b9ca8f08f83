/*
 * Supplies the asset system with decoding streams for bundles. A stream request goes through Key,
 * which on first need loads the key texture, turns its pixels back into raw bytes and picks two of
 * them; the result is kept for later requests. The static steps can also be used without an
 * instance, with the caller holding the texture.
 */
#include "Scripts/Framework/AssetSystem/GameDecryptionServices.h"

#include "Platform/Assets/Resources.h"
#include "Scripts/Framework/AssetSystem/AssetSystemTexts.h"
#include "Scripts/Framework/AssetSystem/BundleCodec.h"
#include "Scripts/Framework/AssetSystem/BundleStream.h"

#include <fmt/format.h>

#include <stdexcept>

// The offset reported to the asset system has to equal the codec's uncoded header, so changing one
// constant without the other stops the build.
static_assert(GameDecryptionServices::FileOffset == BundleCodec::PlainHeaderLength);

uint64_t GameDecryptionServices::LoadFromFileOffset(const assets::DecryptFileInfo&) {
    return FileOffset;
}

std::vector<uint8_t> GameDecryptionServices::LoadFromMemory(const assets::DecryptFileInfo&) {
    throw assets::NotImplementedError(std::string(assetsystem::texts::ErrLoadFromMemory));
}

std::unique_ptr<assets::BundleReadStream>
GameDecryptionServices::LoadFromStream(const assets::DecryptFileInfo& fileInfo) {
    // The key comes first: if it cannot be had, this throws before the file is opened.
    const BundleKeyBytes& bytes = Key();
    return std::make_unique<BundleStream>(fileInfo.fileLoadPath, fileInfo.bundleName, bytes.keyA, bytes.keyB);
}

uint32_t GameDecryptionServices::GetManagedReadBufferSize() {
    return ManagedReadBufferSize;
}

std::vector<uint8_t> GameDecryptionServices::RawTextureData(const render::Texture2D& texture) {
    const size_t texelSize = render::BytesPerPixel(texture.GetFormat());
    const std::vector<glm::vec4> colors = texture.GetPixels();
    std::vector<uint8_t> data(colors.size() * texelSize);
    for (size_t i = 0; i < colors.size(); ++i) {
        // Texel i goes to byte i * texelSize, so the key positions count bytes, not pixels. With
        // 4-byte texels, byte 173 is the second byte of texel 43.
        render::EncodeTexel(texture.GetFormat(), colors[i], data.data() + i * texelSize);
    }
    return data;
}

std::optional<BundleKeyBytes> GameDecryptionServices::KeyBytesOf(const std::vector<uint8_t>& rawData) {
    // The larger position is 911, so at least 912 bytes are needed.
    if (rawData.size() <= std::max(BundleCodec::KeyPositionA, BundleCodec::KeyPositionB)) {
        return std::nullopt;
    }
    return BundleKeyBytes{rawData[BundleCodec::KeyPositionA], rawData[BundleCodec::KeyPositionB]};
}

std::optional<BundleKeyBytes>
GameDecryptionServices::LoadKeyBytes(std::shared_ptr<engine::Object>& keyTexture) {
    // A texture the caller already holds is reused instead of loaded again.
    if (!keyTexture) {
        keyTexture = assets::Resources::Load(std::string(assetsystem::texts::KeyTextureName),
                                             assets::AssetType::Texture);
    }
    // The cast gives null both for a failed load and for an object of another type, so one check
    // covers the two.
    const auto* texture = dynamic_cast<const render::Texture2D*>(keyTexture.get());
    if (texture == nullptr) {
        return std::nullopt;
    }
    return KeyBytesOf(RawTextureData(*texture));
}

const BundleKeyBytes& GameDecryptionServices::Key() {
    // A failed attempt leaves the key empty, so the next request tries again.
    if (!key) {
        key = LoadKeyBytes(keyTexture);
    }
    if (!key) {
        throw std::runtime_error(
            fmt::format(fmt::runtime(assetsystem::texts::ErrKeyTexture), assetsystem::texts::KeyTextureName));
    }
    return *key;
}
