#pragma once

#include "Platform/Patch/BzipReader.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace patch {

// Decodes one bzip2 block of the patch on its own thread into a few fixed buffers, so decoding runs ahead
// of the consumer by a bounded amount of memory.
class BlockStream {
public:
    BlockStream(int fd, std::string_view path, std::int64_t offset, std::int64_t length,
                std::string_view name);
    ~BlockStream();
    BlockStream(const BlockStream&) = delete;
    BlockStream& operator=(const BlockStream&) = delete;

    void Start();
    // Up to max decoded bytes, valid until the next call; empty at the end of the block or on an error.
    std::span<const char> Next(std::size_t max);
    // Waits for the decoder to finish; true when the block ended cleanly with nothing left unread.
    bool AtEnd();
    // The decoder's failure, or the surplus/short text for this block; call after Next or AtEnd.
    std::string Error();

private:
    struct Chunk {
        std::vector<char> data;
        std::size_t size = 0;
    };

    void Decode();
    bool Advance();

    static constexpr std::size_t kChunkSize = 1024 * 1024;
    static constexpr std::size_t kChunkCount = 4;

    BzipReader reader;
    std::string name;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Chunk> filled;
    std::vector<Chunk> spare;
    bool finished = false;
    bool stopping = false;
    std::string error;
    Chunk current;
    std::size_t consumed = 0;
    std::thread worker;
};

} // namespace patch
