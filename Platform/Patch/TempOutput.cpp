/*
 * Writes a file through a buffer into a uniquely named temporary file, then renames it over the
 * target. Open must succeed first; the caller then alternates Room and Advance, and Commit
 * flushes, closes and renames. The first write failure is kept in error, which stops further
 * writing and makes Commit fail. The path stays set until the rename has succeeded, and that is
 * how Discard, run by the destructor, knows there is a file to remove.
 */
#include "Platform/Patch/TempOutput.h"

#include "Platform/Patch/PatchTexts.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <unistd.h>

namespace patch {

namespace {

constexpr int kCreateAttempts = 100;

std::atomic<unsigned> tempCounter{0};

std::string FolderOf(const std::string& target) {
    const std::string folder = std::filesystem::path(target).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

} // namespace

TempOutput::~TempOutput() {
    Discard();
}

std::string TempOutput::Open() {
    // O_EXCL with 0666 keeps the umask's say over the new file's mode, which mkstemp's 0600 would not.
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        // Each attempt takes a new counter value, so target "a.bin" in process 4120 gives
        // "a.bin.4120.0.tmp", then "a.bin.4120.1.tmp".
        path = fmt::format(texts::kTempPattern, target, ::getpid(), tempCounter.fetch_add(1));
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            buffer.resize(kBufferSize);
            return {};
        }
        // Only a name already taken is worth another try; other errors would come back with the
        // next name.
        if (errno != EEXIST) {
            break;
        }
    }
    // The reason is copied before later calls can change errno. Clearing the path keeps Discard
    // from unlinking a file this object did not create.
    const std::string reason = std::strerror(errno);
    path.clear();
    return fmt::format(texts::kCreateTemp, FolderOf(target), reason);
}

std::span<char> TempOutput::Room() {
    if (used == buffer.size()) {
        Flush();
    }
    return {buffer.data() + used, buffer.size() - used};
}

bool TempOutput::Flush() {
    std::size_t done = 0;
    while (done < used && error.empty()) {
        const ssize_t wrote = ::write(fd, buffer.data() + done, used - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            error = fmt::format(texts::kWriteTemp, path,
                                wrote < 0 ? std::strerror(errno) : texts::kNothingWritten.data());
            break;
        }
        // write may take only part of the data, so the loop goes on from where it stopped.
        done += static_cast<std::size_t>(wrote);
    }
    // The buffer is emptied even after a failure, so Room still returns free space and a filling
    // loop does not stall; that data is dropped and Error() tells of it.
    used = 0;
    return error.empty();
}

std::string TempOutput::Commit() {
    if (!Flush()) {
        return error;
    }
    const int closing = fd;
    // The descriptor is given up before close, so that Discard does not close it a second time
    // when close reports an error.
    fd = -1;
    if (::close(closing) != 0) {
        error = fmt::format(texts::kWriteTemp, path, std::strerror(errno));
        return error;
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        error = fmt::format(texts::kRename, path, target, std::strerror(errno));
        return error;
    }
    // The temporary name no longer exists after the rename; an empty path leaves Discard nothing
    // to unlink.
    path.clear();
    return {};
}

void TempOutput::Discard() {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!path.empty()) {
        ::unlink(path.c_str());
        path.clear();
    }
}

} // namespace patch
