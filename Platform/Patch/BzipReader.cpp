/*
 * Feeds a byte range of a file through libbz2 in pieces. Read drives the decompressor and calls
 * Refill when its input is used up; Refill advances this reader's own file position. An error is
 * permanent: once the text is set, Read produces nothing more, so callers check Error after a
 * short count.
 */
#include "Platform/Patch/BzipReader.h"

#include "Platform/Patch/PatchTexts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <unistd.h>

namespace patch {

namespace {

std::string_view DescribeBzipCode(int code) {
    switch (code) {
    case BZ_DATA_ERROR:
        return texts::kBzipCorrupt;
    case BZ_DATA_ERROR_MAGIC:
        return texts::kBzipNoSignature;
    case BZ_MEM_ERROR:
        return texts::kBzipNoMemory;
    case BZ_PARAM_ERROR:
        return texts::kBzipParameter;
    case BZ_CONFIG_ERROR:
        return texts::kBzipConfig;
    default:
        return texts::kBzipUnexpected;
    }
}

} // namespace

BzipReader::BzipReader(int fd, std::string_view path, std::int64_t offset, std::int64_t length,
                       std::string_view name)
    : fd(fd), path(path), name(name), position(offset), remaining(length), input(kInputSize) {
    const int code = BZ2_bzDecompressInit(&stream, 0, 0);
    if (code != BZ_OK) {
        // With the error set, Read never enters its loop and so never uses the uninitialised
        // stream.
        error = fmt::format(texts::kBzipError, this->name, DescribeBzipCode(code));
        return;
    }
    open = true;
}

BzipReader::~BzipReader() {
    // libbz2 state may only be released after a successful init.
    if (open) {
        BZ2_bzDecompressEnd(&stream);
    }
}

bool BzipReader::Refill() {
    // Read calls this only while remaining is above 0, so want is at least 1 and a result of 0 can
    // only mean the end of the file.
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(remaining, kInputSize));
    ssize_t got;
    do {
        got = ::pread(fd, input.data(), want, position);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        error = fmt::format(texts::kReadPatch, path, std::strerror(errno));
        return false;
    }
    if (got == 0) {
        // The file shrank below the size its header was checked against.
        error = fmt::format(texts::kBzipTruncated, name);
        return false;
    }
    position += got;
    remaining -= got;
    stream.next_in = input.data();
    stream.avail_in = static_cast<unsigned>(got);
    return true;
}

std::size_t BzipReader::Read(char* dst, std::size_t size) {
    std::size_t produced = 0;
    while (produced < size && !ended && error.empty()) {
        if (stream.avail_in == 0 && remaining > 0 && !Refill()) {
            break;
        }
        // Recorded before the call, because decompressing may consume the last input and still
        // have output to give in later rounds. Only a round that starts without input and makes no
        // bytes counts as truncated; an empty range ends up there as well.
        const bool inputLeft = stream.avail_in > 0 || remaining > 0;
        // avail_out is an unsigned int, so a larger request is split: 3 GiB takes at least three
        // rounds.
        const auto room = static_cast<unsigned>(std::min<std::size_t>(size - produced, 1U << 30));
        stream.next_out = dst + produced;
        stream.avail_out = room;
        const int code = BZ2_bzDecompress(&stream);
        const std::size_t made = room - stream.avail_out;
        produced += made;
        if (code == BZ_STREAM_END) {
            ended = true;
        } else if (code != BZ_OK) {
            error = fmt::format(texts::kBzipError, name, DescribeBzipCode(code));
        } else if (made == 0 && !inputLeft) {
            error = fmt::format(texts::kBzipTruncated, name);
        }
    }
    return produced;
}

} // namespace patch
