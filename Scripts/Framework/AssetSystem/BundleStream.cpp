/*
 * Reads a bundle through a C file handle and decodes each block in the caller's buffer, with
 * `position` kept in step with the handle.
 */
#include "Scripts/Framework/AssetSystem/BundleStream.h"

#include <cerrno>
#include <system_error>

BundleStream::BundleStream(const std::string& path, std::string_view bundleName, uint8_t keyA, uint8_t keyB)
    : key(BundleCodec::MakeKey(bundleName, keyA, keyB)) {
    file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        // A throwing constructor skips the destructor, so fclose is not reached with a null
        // handle.
        throw std::system_error(errno, std::generic_category(), path);
    }
}

BundleStream::~BundleStream() {
    std::fclose(file);
}

int BundleStream::Read(uint8_t* buffer, int offset, int count) {
    if (buffer == nullptr || offset < 0 || count < 0) {
        return -1;
    }
    const size_t got = std::fread(buffer + offset, 1, static_cast<size_t>(count), file);
    // Zero bytes without an error mean the end of the file and return 0.
    if (got == 0 && std::ferror(file) != 0) {
        return -1;
    }
    // Decoding needs the position of the block's first byte, so it comes before the advance.
    BundleCodec::Decode(buffer + offset, got, position, key);
    position += got;
    return static_cast<int>(got);
}

bool BundleStream::Seek(uint64_t target) {
    if (fseeko(file, static_cast<off_t>(target), SEEK_SET) != 0) {
        return false;
    }
    position = target;
    return true;
}
