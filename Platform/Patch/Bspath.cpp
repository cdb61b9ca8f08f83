/*
 * Applies the patch in two passes over the control block. Run opens the inputs, parses the header
 * and starts the diff and extra decoders; CheckControls then walks every control entry without
 * output, and Apply decodes the entries again while building the new file. The helpers return an
 * empty string on success or a failure text, and the first failure is passed straight up. The
 * output is committed only as the last step of Apply.
 */
#include "Platform/Patch/Bspath.h"

#include "Platform/Patch/BlockStream.h"
#include "Platform/Patch/BzipReader.h"
#include "Platform/Patch/ControlChecker.h"
#include "Platform/Patch/PatchHeader.h"
#include "Platform/Patch/PatchTexts.h"
#include "Platform/Patch/TempOutput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace patch {

namespace {

constexpr std::size_t kEntrySize = 24;
constexpr std::size_t kOldBufferSize = 1024 * 1024;

class InputFile {
public:
    ~InputFile() {
        if (fd >= 0) {
            ::close(fd);
        }
    }

    // Opens path and takes its size; returns "" or the failure formatted with format.
    std::string Open(const std::string& path, std::string_view format) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        // When open fails, fstat is not called, so errno still belongs to the call that failed.
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            return fmt::format(fmt::runtime(format), path, std::strerror(errno));
        }
        size = info.st_size;
        return {};
    }

    int fd = -1;
    std::int64_t size = 0;
};

// Holds references only, so it must not outlive the locals and arguments of Run.
struct Inputs {
    const std::string& oldPath;
    const std::string& patchPath;
    const InputFile& old;
    const InputFile& patch;
    const PatchHeader& header;
    const Limits& limits;
};

bool Stopped(const Inputs& in) {
    return in.limits.stop && in.limits.stop->load();
}

// An entry is three 8-byte values: diff length, extra length and seek. The reader's own error
// comes first, since it also explains a short count. After that, 0 bytes means the block ended
// between entries, and 1 to 23 bytes means it ended inside one.
std::string ReadEntry(BzipReader& control, ControlEntry& entry) {
    unsigned char bytes[kEntrySize];
    const std::size_t got = control.Read(reinterpret_cast<char*>(bytes), kEntrySize);
    if (!control.Error().empty()) {
        return control.Error();
    }
    if (got == 0) {
        return fmt::format(texts::kBlockShort, texts::kControlName);
    }
    if (got < kEntrySize) {
        return std::string(texts::kControlPartial);
    }
    entry.diffLength = DecodeOffset(bytes);
    entry.extraLength = DecodeOffset(bytes + 8);
    entry.seek = DecodeOffset(bytes + 16);
    return {};
}

// The whole control block is checked before anything is written, so a lying patch leaves no trace.
std::string CheckControls(const Inputs& in) {
    BzipReader control(in.patch.fd, in.patchPath, in.header.controlOffset, in.header.controlLength,
                       texts::kControlName);
    ControlChecker checker(in.old.size, in.header.newSize);
    // For a new size of 0 the loop does not run, and the probe below expects an empty control
    // stream.
    while (!checker.Complete()) {
        if (Stopped(in)) {
            return std::string(texts::kStopped);
        }
        ControlEntry entry;
        std::string failure = ReadEntry(control, entry);
        if (failure.empty()) {
            failure = checker.Step(entry);
        }
        if (!failure.empty()) {
            return failure;
        }
    }
    // Asking for one more byte finds surplus entries. It also drives the decoder to the end of its
    // stream, so damage after the last needed entry shows up in the returned error.
    char probe = 0;
    if (control.Read(&probe, 1) != 0) {
        return fmt::format(texts::kBlockSurplus, texts::kControlName);
    }
    return control.Error();
}

// pread may deliver less than asked, so the loop continues until size bytes have arrived. Reading
// 0 bytes means the old file became shorter after its size was taken, as the checker has already
// bounded the range by that size.
std::string ReadOld(const Inputs& in, std::int64_t position, char* dst, std::size_t size) {
    while (size > 0) {
        const ssize_t got = ::pread(in.old.fd, dst, size, position);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return fmt::format(texts::kReadOld, in.oldPath, std::strerror(errno));
        }
        if (got == 0) {
            return fmt::format(texts::kOldChanged, in.oldPath);
        }
        dst += got;
        size -= static_cast<std::size_t>(got);
        position += got;
    }
    return {};
}

std::string AddDiff(const Inputs& in, BlockStream& diff, std::vector<char>& oldBytes,
                    std::int64_t oldPosition, std::int64_t length, TempOutput& out) {
    while (length > 0) {
        if (Stopped(in)) {
            return std::string(texts::kStopped);
        }
        const std::span<char> room = out.Room();
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(length, room.size()));
        // The piece is limited by the entry, the output room, the old-byte buffer and what is left
        // in the decoded chunk, so one entry can take several rounds.
        const std::span<const char> added = diff.Next(std::min(want, oldBytes.size()));
        if (added.empty()) {
            return diff.Error();
        }
        std::string failure = ReadOld(in, oldPosition, oldBytes.data(), added.size());
        if (!failure.empty()) {
            return failure;
        }
        for (std::size_t i = 0; i < added.size(); ++i) {
            // The sum wraps modulo 256, as bsdiff's byte differences need: 0xF0 plus 0x20 is 0x110
            // and is stored as 0x10.
            room[i] = static_cast<char>(static_cast<unsigned char>(added[i]) +
                                        static_cast<unsigned char>(oldBytes[i]));
        }
        out.Advance(added.size());
        oldPosition += static_cast<std::int64_t>(added.size());
        length -= static_cast<std::int64_t>(added.size());
    }
    return {};
}

std::string CopyExtra(const Inputs& in, BlockStream& extra, std::int64_t length, TempOutput& out) {
    while (length > 0) {
        if (Stopped(in)) {
            return std::string(texts::kStopped);
        }
        const std::span<char> room = out.Room();
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(length, room.size()));
        // The view lasts only until the next call to Next, so its bytes are copied out before the
        // loop goes round.
        const std::span<const char> copied = extra.Next(want);
        if (copied.empty()) {
            return extra.Error();
        }
        std::memcpy(room.data(), copied.data(), copied.size());
        out.Advance(copied.size());
        length -= static_cast<std::int64_t>(copied.size());
    }
    return {};
}

std::string Apply(const Inputs& in, BlockStream& diff, BlockStream& extra, TempOutput& out) {
    BzipReader control(in.patch.fd, in.patchPath, in.header.controlOffset, in.header.controlLength,
                       texts::kControlName);
    // A fresh checker starts again at position 0 and tracks the old position for the copying as
    // well as repeating the checks.
    ControlChecker checker(in.old.size, in.header.newSize);
    std::vector<char> oldBytes(kOldBufferSize);
    while (!checker.Complete()) {
        if (Stopped(in)) {
            return std::string(texts::kStopped);
        }
        ControlEntry entry;
        std::string failure = ReadEntry(control, entry);
        // Taken before Step, which moves past the entry and its seek. With old position 100, diff
        // length 10 and seek -20, AddDiff must read from 100, while the checker already stands at
        // 90.
        const std::int64_t oldPosition = checker.OldPosition();
        if (failure.empty()) {
            failure = checker.Step(entry);
        }
        if (failure.empty()) {
            failure = AddDiff(in, diff, oldBytes, oldPosition, entry.diffLength, out);
        }
        if (failure.empty()) {
            failure = CopyExtra(in, extra, entry.extraLength, out);
        }
        // AddDiff and CopyExtra do not look at the output's error state, so it is picked up here
        // once per entry.
        if (failure.empty()) {
            failure = out.Error();
        }
        if (!failure.empty()) {
            return failure;
        }
    }
    // Both data blocks must end exactly where the entries stop using them. Waiting for the end
    // also brings out decoder errors behind the last used byte before anything is committed.
    if (!diff.AtEnd()) {
        return diff.Error();
    }
    if (!extra.AtEnd()) {
        return extra.Error();
    }
    return out.Commit();
}

std::string Run(const std::string& oldfile, const std::string& newfile, const std::string& patchfile,
                const Limits& limits) {
    // Declared before the streams and so destroyed after them: the decoder threads are joined
    // before the descriptor they read is closed. This holds for early returns too.
    InputFile old;
    InputFile patch;
    std::string failure = old.Open(oldfile, texts::kOpenOld);
    if (failure.empty()) {
        failure = patch.Open(patchfile, texts::kOpenPatch);
    }
    if (!failure.empty()) {
        return failure;
    }
    unsigned char head[PatchHeader::kSize];
    const ssize_t got = ::pread(patch.fd, head, sizeof(head), 0);
    if (got < 0) {
        return fmt::format(texts::kReadPatch, patchfile, std::strerror(errno));
    }
    PatchHeader header;
    // A patch shorter than the header gives a smaller got, which Parse refuses before looking at
    // the bytes.
    failure = header.Parse(head, got, patch.size);
    if (!failure.empty()) {
        return failure;
    }
    // The limit is inclusive, and it is tested before any decoder or output exists.
    if (header.newSize > limits.maxNewSize) {
        return fmt::format(texts::kNewSizeTooLarge, header.newSize, limits.maxNewSize);
    }
    const Inputs in{oldfile, patchfile, old, patch, header, limits};
    // Both data blocks decode ahead on their own threads while the controls are checked and applied.
    BlockStream diff(patch.fd, patchfile, header.diffOffset, header.diffLength, texts::kDiffName);
    BlockStream extra(patch.fd, patchfile, header.extraOffset, header.extraLength, texts::kExtraName);
    diff.Start();
    extra.Start();
    failure = CheckControls(in);
    if (!failure.empty()) {
        return failure;
    }
    TempOutput out(newfile);
    failure = out.Open();
    if (!failure.empty()) {
        return failure;
    }
    return Apply(in, diff, extra, out);
}

} // namespace

std::string bspath(const std::string& oldfile, const std::string& newfile, const std::string& patchfile,
                   const Limits& limits) {
    // Failures thrown by the standard library, such as running out of memory or threads, also
    // become a returned text. Run's locals are already destroyed by then.
    try {
        return Run(oldfile, newfile, patchfile, limits);
    } catch (const std::exception& e) {
        return fmt::format(texts::kSystem, newfile, e.what());
    }
}

} // namespace patch
