#pragma once

#include <bzlib.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace patch {

// Decodes one bzip2 stream that lies in a byte range of an open file, read with pread so that several
// readers can share the descriptor. Every failure, a truncated stream included, becomes an error text.
class BzipReader {
public:
    BzipReader(int fd, std::string_view path, std::int64_t offset, std::int64_t length,
               std::string_view name);
    ~BzipReader();
    BzipReader(const BzipReader&) = delete;
    BzipReader& operator=(const BzipReader&) = delete;

    // Fills up to size bytes; fewer only at the end of the stream or on an error.
    std::size_t Read(char* dst, std::size_t size);
    bool Ended() const { return ended; }
    const std::string& Error() const { return error; }

private:
    bool Refill();

    static constexpr std::size_t kInputSize = 256 * 1024;

    int fd;
    std::string path;
    std::string name;
    std::int64_t position;
    std::int64_t remaining;
    std::vector<char> input;
    bz_stream stream{};
    bool open = false;
    bool ended = false;
    std::string error;
};

} // namespace patch
