#pragma once

#include "Platform/Assets/DecryptionServices.h"
#include "Platform/Render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct BundleKeyBytes {
    uint8_t keyA = 0;
    uint8_t keyB = 0;
};

// The game's decryption service: encoded bundles are read through a BundleStream keyed by two bytes of a
// built-in key texture. One instance per package start-up; the key is read on the first stream request.
class GameDecryptionServices : public assets::IDecryptionServices {
public:
    static constexpr uint64_t FileOffset = 128;
    static constexpr uint32_t ManagedReadBufferSize = 1024;

    uint64_t LoadFromFileOffset(const assets::DecryptFileInfo& fileInfo) override;
    // Throws assets::NotImplementedError.
    std::vector<uint8_t> LoadFromMemory(const assets::DecryptFileInfo& fileInfo) override;
    // Throws when the key texture is missing or the file cannot be opened.
    std::unique_ptr<assets::BundleReadStream>
    LoadFromStream(const assets::DecryptFileInfo& fileInfo) override;
    uint32_t GetManagedReadBufferSize() override;

    // The texture's raw data: its pixels in memory layout, rows from the bottom up.
    static std::vector<uint8_t> RawTextureData(const render::Texture2D& texture);
    // The key bytes at their fixed positions of the raw data; none when the data is too short.
    static std::optional<BundleKeyBytes> KeyBytesOf(const std::vector<uint8_t>& rawData);
    // The key texture loaded from the built-in resources, and its key bytes (the content builder uses it
    // too).
    static std::optional<BundleKeyBytes> LoadKeyBytes(std::shared_ptr<engine::Object>& keyTexture);

private:
    const BundleKeyBytes& Key();

    std::shared_ptr<engine::Object> keyTexture;
    std::optional<BundleKeyBytes> key;
};
