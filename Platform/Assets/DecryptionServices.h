#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace assets {

// What the system tells a decryption service about the bundle it is about to load.
struct DecryptFileInfo {
    std::string bundleName;
    std::string fileLoadPath;
    uint32_t fileLoadCrc = 0;
};

// A readable, seekable view of one bundle file; reads may transform the bytes they deliver.
class BundleReadStream {
public:
    virtual ~BundleReadStream() = default;
    // Reads up to count bytes into buffer + offset; returns how many were read (0 at the end, -1 on error).
    virtual int Read(uint8_t* buffer, int offset, int count) = 0;
    virtual bool Seek(uint64_t position) = 0;
    virtual uint64_t Position() const = 0;
};

// Raised by a service operation that a service does not offer.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Which of the three operations the system calls for a bundle is set by the bundle's header.
class IDecryptionServices {
public:
    virtual ~IDecryptionServices() = default;
    // Where the bundle's content starts in its file, for bundles loaded by file offset.
    virtual uint64_t LoadFromFileOffset(const DecryptFileInfo& fileInfo) = 0;
    // The decoded bytes of the whole file, for bundles loaded from memory.
    virtual std::vector<uint8_t> LoadFromMemory(const DecryptFileInfo& fileInfo) = 0;
    // A decoding stream over the file, for bundles loaded from a stream.
    virtual std::unique_ptr<BundleReadStream> LoadFromStream(const DecryptFileInfo& fileInfo) = 0;
    // The size of each read the system makes through a stream from LoadFromStream.
    virtual uint32_t GetManagedReadBufferSize() = 0;
};

} // namespace assets
