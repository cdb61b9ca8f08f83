/*
 * A worker thread decodes into chunks and queues them in filled; the consumer takes them in order
 * and gives them back through spare. The mutex guards both queues and the finished, stopping and
 * error state, and one condition variable signals every change. Only the consumer touches current
 * and consumed, so those need no lock. Start must run before the consumer waits for data.
 */
#include "Platform/Patch/BlockStream.h"

#include "Platform/Patch/PatchTexts.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

namespace patch {

BlockStream::BlockStream(int fd, std::string_view path, std::int64_t offset, std::int64_t length,
                         std::string_view name)
    : reader(fd, path, offset, length, name), name(name) {
    // These are the only buffers: four of 1 MiB, moved between the queues, so a decoder that gets
    // ahead has to wait for the consumer.
    for (std::size_t i = 0; i < kChunkCount; ++i) {
        spare.push_back(Chunk{std::vector<char>(kChunkSize), 0});
    }
}

BlockStream::~BlockStream() {
    {
        // Setting the flag under the mutex keeps the worker from missing it between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
}

void BlockStream::Start() {
    worker = std::thread([this] {
        try {
            Decode();
        } catch (const std::exception& e) {
            // An exception leaving the thread function would end the process, so it becomes an
            // error text and wakes a waiting consumer.
            std::lock_guard lock(mutex);
            finished = true;
            error = e.what();
            changed.notify_all();
        }
    });
}

void BlockStream::Decode() {
    for (;;) {
        Chunk chunk;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return stopping || !spare.empty(); });
            if (stopping) {
                return;
            }
            chunk = std::move(spare.back());
            spare.pop_back();
        }
        // Decoding runs without the lock, so the consumer can take finished chunks meanwhile.
        chunk.size = reader.Read(chunk.data.data(), chunk.data.size());
        const bool done = reader.Ended() || !reader.Error().empty();
        {
            std::lock_guard lock(mutex);
            // Output that exactly fills a chunk can leave the end to be found by another read of 0
            // bytes. That empty chunk is not queued.
            if (chunk.size > 0) {
                filled.push_back(std::move(chunk));
            }
            if (done) {
                finished = true;
                error = reader.Error();
            }
        }
        changed.notify_all();
        if (done) {
            return;
        }
    }
}

bool BlockStream::Advance() {
    std::unique_lock lock(mutex);
    if (!current.data.empty()) {
        spare.push_back(std::move(current));
        current = Chunk{};
        changed.notify_all();
    }
    changed.wait(lock, [this] { return !filled.empty() || finished; });
    // The queue is tested before the result is given up, so data decoded before an end or failure
    // is still delivered.
    if (filled.empty()) {
        return false;
    }
    current = std::move(filled.front());
    filled.pop_front();
    consumed = 0;
    return true;
}

std::span<const char> BlockStream::Next(std::size_t max) {
    if (consumed == current.size && !Advance()) {
        return {};
    }
    // A view never crosses a chunk: with 100 bytes left and max 4096 it holds 100.
    const std::size_t take = std::min(max, current.size - consumed);
    std::span<const char> view(current.data.data() + consumed, take);
    consumed += take;
    return view;
}

bool BlockStream::AtEnd() {
    if (consumed < current.size) {
        return false;
    }
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !filled.empty() || finished; });
    return filled.empty() && error.empty();
}

std::string BlockStream::Error() {
    std::lock_guard lock(mutex);
    if (!error.empty()) {
        return error;
    }
    // Without a decoder failure, unread bytes mean a surplus; otherwise the block ran out early.
    if (consumed < current.size || !filled.empty()) {
        return fmt::format(texts::kBlockSurplus, name);
    }
    return fmt::format(texts::kBlockShort, name);
}

} // namespace patch
