/*
 * Writes and reads the bundle format: a fixed-length header, then a body that holds a table of
 * contents followed by the data of the entries. BuildBundleImage produces the whole file in
 * memory. BundleReader::Open checks the header and loads the table, after which ReadEntry fetches
 * data by name. The reader does all its reading through ReadExact, which seeks first and so does
 * not depend on where the last read ended.
 */
#include "Platform/Assets/BundleFile.h"

#include "Platform/Assets/AssetTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace assets {
namespace {

// Eight characters without a terminating zero, so sizeof(Magic) is exactly the number of bytes to
// copy and compare.
constexpr char Magic[8] = {'G', 'C', 'B', 'U', 'N', 'D', 'L', 'E'};
constexpr uint32_t FormatVersion = 1;
// Byte positions in the header: the version takes 8 to 11, the method 12 to 15 and the body length
// 16 to 23. BuildBundleImage leaves the rest zero.
constexpr size_t OffsetVersion = 8;
constexpr size_t OffsetMethod = 12;
constexpr size_t OffsetBodyLength = 16;
// The largest length that fits the 16-bit field in front of each name.
constexpr size_t MaxNameLength = 0xFFFF;

// Stores the lowest byte first whatever the host's byte order: 0x0102 as uint16_t becomes 02 01.
// The vector must already hold sizeof(T) bytes from `at` on.
template <typename T> void PutLe(std::vector<uint8_t>& out, size_t at, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        out[at + i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
    }
}

template <typename T> void AppendLe(std::vector<uint8_t>& out, T value) {
    out.resize(out.size() + sizeof(T));
    PutLe(out, out.size() - sizeof(T), value);
}

template <typename T> T GetLe(const uint8_t* bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        // Each byte is widened before the shift, since a shift of up to 56 bits does not fit an
        // int.
        value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    }
    return static_cast<T>(value);
}

// Owns the file handle, which must not be null, and closes it on destruction. Copying is disabled
// because two copies would close the same handle.
class PlainFileStream : public BundleReadStream {
public:
    explicit PlainFileStream(std::FILE* file) : file(file) {}
    ~PlainFileStream() override { std::fclose(file); }
    PlainFileStream(const PlainFileStream&) = delete;
    PlainFileStream& operator=(const PlainFileStream&) = delete;

    int Read(uint8_t* buffer, int offset, int count) override {
        const size_t got = std::fread(buffer + offset, 1, static_cast<size_t>(count), file);
        position += got;
        // Bytes that arrived before an error are still returned; -1 is given only when nothing was
        // read.
        return got == 0 && std::ferror(file) != 0 ? -1 : static_cast<int>(got);
    }
    bool Seek(uint64_t target) override {
        if (fseeko(file, static_cast<off_t>(target), SEEK_SET) != 0) {
            return false;
        }
        position = target;
        return true;
    }
    uint64_t Position() const override { return position; }

private:
    std::FILE* file;
    uint64_t position = 0;
};

class MemoryStream : public BundleReadStream {
public:
    explicit MemoryStream(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    int Read(uint8_t* buffer, int offset, int count) override {
        // Seek accepts a position beyond the end, where a bare unsigned subtraction would wrap to
        // a huge count.
        const size_t left = position < bytes.size() ? bytes.size() - position : 0;
        const size_t n = std::min(left, static_cast<size_t>(count));
        std::memcpy(buffer + offset, bytes.data() + position, n);
        position += n;
        return static_cast<int>(n);
    }
    bool Seek(uint64_t target) override {
        position = target;
        return true;
    }
    uint64_t Position() const override { return position; }

private:
    std::vector<uint8_t> bytes;
    uint64_t position = 0;
};

} // namespace

// The caller must supply at least the 24 bytes up to the end of the body length. That length is
// taken as it stands here; Open compares it with the real file length.
std::optional<BundleHeader> BundleHeader::Parse(const uint8_t* bytes, std::string& fault) {
    if (std::memcmp(bytes, Magic, sizeof(Magic)) != 0) {
        fault = texts::FaultMagic;
        return std::nullopt;
    }
    if (GetLe<uint32_t>(bytes + OffsetVersion) != FormatVersion) {
        fault = texts::FaultVersion;
        return std::nullopt;
    }
    const auto method = GetLe<uint32_t>(bytes + OffsetMethod);
    // Refuses numbers above 3 before the cast, so the header holds a named method. A method added
    // after Stream must move this bound.
    if (method > static_cast<uint32_t>(BundleLoadMethod::Stream)) {
        fault = texts::FaultMethod;
        return std::nullopt;
    }
    BundleHeader header;
    header.method = static_cast<BundleLoadMethod>(method);
    header.bodyLength = GetLe<uint64_t>(bytes + OffsetBodyLength);
    return header;
}

std::vector<uint8_t> BuildBundleImage(const std::vector<BundleEntry>& entries, BundleLoadMethod method) {
    std::vector<uint8_t> body;
    AppendLe<uint32_t>(body, static_cast<uint32_t>(entries.size()));
    // The table size is needed before the first entry is written, because offsets count from the
    // start of the body. One entry "a" with 5 bytes gives 4 + 2 + 1 + 16 = 23, so its data starts
    // at 23, the body has 28 bytes and the file 156.
    size_t tocSize = body.size();
    for (const BundleEntry& entry : entries) {
        tocSize += sizeof(uint16_t) + std::min(entry.name.size(), MaxNameLength) + 2 * sizeof(uint64_t);
    }
    uint64_t offset = tocSize;
    for (const BundleEntry& entry : entries) {
        // Must cut names exactly as the size pass above does, or the offsets would no longer point
        // at the data.
        const size_t nameLength = std::min(entry.name.size(), MaxNameLength);
        AppendLe<uint16_t>(body, static_cast<uint16_t>(nameLength));
        body.insert(body.end(), entry.name.begin(), entry.name.begin() + static_cast<ptrdiff_t>(nameLength));
        AppendLe<uint64_t>(body, offset);
        AppendLe<uint64_t>(body, entry.data.size());
        offset += entry.data.size();
    }
    for (const BundleEntry& entry : entries) {
        body.insert(body.end(), entry.data.begin(), entry.data.end());
    }
    std::vector<uint8_t> file(BundleHeader::Length, 0);
    std::memcpy(file.data(), Magic, sizeof(Magic));
    PutLe<uint32_t>(file, OffsetVersion, FormatVersion);
    PutLe<uint32_t>(file, OffsetMethod, static_cast<uint32_t>(method));
    PutLe<uint64_t>(file, OffsetBodyLength, body.size());
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

std::unique_ptr<BundleReadStream> OpenPlainFileStream(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    return std::make_unique<PlainFileStream>(file);
}

std::unique_ptr<BundleReadStream> MakeMemoryStream(std::vector<uint8_t> bytes) {
    return std::make_unique<MemoryStream>(std::move(bytes));
}

bool BundleReader::ReadExact(uint64_t position, uint8_t* buffer, size_t count) {
    // Comparing with the remaining length avoids a sum that could overflow: with a body of 100,
    // position 90 and count 20, 20 exceeds the 10 left and the read is refused.
    if (position > bodyLength || count > bodyLength - position || !stream->Seek(bodyStart + position)) {
        return false;
    }
    size_t done = 0;
    // A stream may deliver less than asked, so the loop goes on until the count is met. With a
    // read size of 4, 10 bytes are requested as 4, 4 and 2; an early end or an error fails the
    // whole read.
    while (done < count) {
        const auto chunk = static_cast<int>(std::min<size_t>(readSize, count - done));
        const int got = stream->Read(buffer, static_cast<int>(done), chunk);
        if (got <= 0) {
            return false;
        }
        done += static_cast<size_t>(got);
    }
    return true;
}

std::unique_ptr<BundleReader> BundleReader::Open(std::unique_ptr<BundleReadStream> stream,
                                                 uint64_t fileLength, uint64_t bodyStart, uint32_t readSize,
                                                 std::string& fault) {
    std::unique_ptr<BundleReader> reader(new BundleReader());
    reader->stream = std::move(stream);
    // A size of 0 would request empty reads, which ReadExact treats as failure.
    reader->readSize = std::max<uint32_t>(readSize, 1);
    std::vector<uint8_t> header(BundleHeader::Length);
    // Makes the header look like the body for a moment, so that ReadExact can fetch it; the real
    // bounds replace these values once the header is checked.
    reader->bodyLength = BundleHeader::Length;
    reader->bodyStart = 0;
    if (!reader->ReadExact(0, header.data(), header.size())) {
        fault = texts::FaultTruncated;
        return nullptr;
    }
    const auto parsed = BundleHeader::Parse(header.data(), fault);
    if (!parsed) {
        return nullptr;
    }
    if (bodyStart > fileLength || parsed->bodyLength > fileLength - bodyStart) {
        fault = texts::FaultBodyLength;
        return nullptr;
    }
    reader->bodyStart = bodyStart;
    reader->bodyLength = parsed->bodyLength;
    uint8_t word[sizeof(uint64_t)];
    if (!reader->ReadExact(0, word, sizeof(uint32_t))) {
        fault = texts::FaultTruncated;
        return nullptr;
    }
    const auto count = GetLe<uint32_t>(word);
    uint64_t at = sizeof(uint32_t);
    // Nothing is reserved from the stated count. Each round has to read real bytes, so a count
    // that is too large ends in a fault when the body runs out.
    for (uint32_t i = 0; i < count; ++i) {
        if (!reader->ReadExact(at, word, sizeof(uint16_t))) {
            fault = texts::FaultToc;
            return nullptr;
        }
        const auto nameLength = GetLe<uint16_t>(word);
        std::string name(nameLength, '\0');
        uint8_t sizes[2 * sizeof(uint64_t)];
        if (!reader->ReadExact(at + sizeof(uint16_t), reinterpret_cast<uint8_t*>(name.data()), nameLength) ||
            !reader->ReadExact(at + sizeof(uint16_t) + nameLength, sizes, sizeof(sizes))) {
            fault = texts::FaultToc;
            return nullptr;
        }
        const TocEntry entry{GetLe<uint64_t>(sizes), GetLe<uint64_t>(sizes + sizeof(uint64_t))};
        // Checked here so that ReadEntry can allocate the stated size without checking it again.
        if (entry.offset > reader->bodyLength || entry.size > reader->bodyLength - entry.offset) {
            fault = texts::FaultToc;
            return nullptr;
        }
        reader->toc.emplace_back(std::move(name), entry);
        at += sizeof(uint16_t) + nameLength + sizeof(sizes);
    }
    return reader;
}

// An unknown name returns none and leaves fault untouched, while a failed read sets it; a caller
// that clears fault first can tell the two apart. If a name occurs twice, the first entry wins.
std::optional<std::vector<uint8_t>> BundleReader::ReadEntry(const std::string& name, std::string& fault) {
    const auto it =
        std::find_if(toc.begin(), toc.end(), [&](const auto& item) { return item.first == name; });
    if (it == toc.end()) {
        return std::nullopt;
    }
    std::vector<uint8_t> data(it->second.size);
    if (!ReadExact(it->second.offset, data.data(), data.size())) {
        fault = texts::FaultTruncated;
        return std::nullopt;
    }
    return data;
}

} // namespace assets
