#pragma once

#include "Platform/Assets/DecryptionServices.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace assets {

// How the system reads a bundle's body; written in the plain header.
enum class BundleLoadMethod : uint32_t { Plain = 0, FileOffset = 1, Memory = 2, Stream = 3 };

struct BundleHeader {
    static constexpr size_t Length = 128;
    BundleLoadMethod method = BundleLoadMethod::Plain;
    uint64_t bodyLength = 0;

    static std::optional<BundleHeader> Parse(const uint8_t* bytes, std::string& fault);
};

struct BundleEntry {
    std::string name;
    std::vector<uint8_t> data;
};

// The plain (not yet encoded) bytes of a whole bundle file.
std::vector<uint8_t> BuildBundleImage(const std::vector<BundleEntry>& entries, BundleLoadMethod method);

// A plain file as a stream, and bytes in memory as a stream.
std::unique_ptr<BundleReadStream> OpenPlainFileStream(const std::string& path);
std::unique_ptr<BundleReadStream> MakeMemoryStream(std::vector<uint8_t> bytes);

// Reads a bundle's table of contents and entries through a stream, in reads of a fixed size.
// Every length the file states is bounded by `fileLength`, the real length of what the stream
// reads, before anything is allocated for it.
class BundleReader {
public:
    static std::unique_ptr<BundleReader> Open(std::unique_ptr<BundleReadStream> stream, uint64_t fileLength,
                                              uint64_t bodyStart, uint32_t readSize, std::string& fault);
    std::optional<std::vector<uint8_t>> ReadEntry(const std::string& name, std::string& fault);

private:
    struct TocEntry {
        uint64_t offset;
        uint64_t size;
    };
    BundleReader() = default;
    bool ReadExact(uint64_t position, uint8_t* buffer, size_t count);

    std::unique_ptr<BundleReadStream> stream;
    uint64_t bodyStart = 0;
    uint64_t bodyLength = 0;
    uint32_t readSize = 0;
    std::vector<std::pair<std::string, TocEntry>> toc;
};

} // namespace assets
