#pragma once

#include "Platform/Assets/DecryptionServices.h"
#include "Scripts/Framework/AssetSystem/BundleCodec.h"

#include <cstdio>
#include <string>
#include <string_view>

// A read-only file stream that decodes the bytes of an encoded bundle as they are read. It keeps no decoding
// state besides the key, so a read at any position decodes correctly.
class BundleStream : public assets::BundleReadStream {
public:
    // Opens the file for reading; throws std::system_error when it cannot be opened.
    BundleStream(const std::string& path, std::string_view bundleName, uint8_t keyA, uint8_t keyB);
    ~BundleStream() override;
    BundleStream(const BundleStream&) = delete;
    BundleStream& operator=(const BundleStream&) = delete;

    int Read(uint8_t* buffer, int offset, int count) override;
    bool Seek(uint64_t position) override;
    uint64_t Position() const override { return position; }

private:
    std::FILE* file = nullptr;
    uint64_t position = 0;
    BundleKey key;
};
