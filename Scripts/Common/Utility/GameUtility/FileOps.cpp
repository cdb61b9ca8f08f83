#include "Scripts/Common/Utility/GameUtility/FileOps.h"

#include "Scripts/Common/Utility/GameUtility/GameUtilityTexts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace fs = std::filesystem;
namespace texts = game_utility_texts;

namespace {

constexpr size_t kCopyBufferSize = 128 * 1024;

[[noreturn]] void Throw(std::string_view what, const fs::path& path, int error) {
    throw fs::filesystem_error(std::string(what), path, std::error_code(error, std::generic_category()));
}

[[noreturn]] void Throw(std::string_view what, const fs::path& path, std::errc error) {
    throw fs::filesystem_error(std::string(what), path, std::make_error_code(error));
}

// Closes on every path out; the temporary file is removed unless Commit renamed it.
class TempFile {
public:
    explicit TempFile(const fs::path& target) {
        static std::atomic<uint64_t> counter{0};
        fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        for (int attempt = 0; attempt < 100; ++attempt) {
            path = folder / (target.filename().string() + std::string(texts::kTempFileInfix) +
                             std::to_string(::getpid()) + std::string(texts::kTempFileNumberSeparator) +
                             std::to_string(counter++));
            fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0 || errno != EEXIST)
                break;
        }
        if (fd < 0)
            Throw(texts::kOpOpen, path, errno);
    }
    ~TempFile() {
        if (fd >= 0)
            ::close(fd);
        if (!committed)
            ::unlink(path.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void Write(const uint8_t* data, size_t size) {
        while (size > 0) {
            ssize_t written = ::write(fd, data, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                Throw(texts::kOpWrite, path, errno);
            if (written == 0)
                Throw(texts::kShortWrite, path, std::errc::io_error);
            data += written;
            size -= static_cast<size_t>(written);
        }
    }

    void Commit(const fs::path& target) {
        int result = ::close(fd);
        fd = -1;
        if (result != 0)
            Throw(texts::kOpClose, path, errno);
        if (::rename(path.c_str(), target.c_str()) != 0)
            Throw(texts::kOpRename, target, errno);
        committed = true;
    }

private:
    fs::path path;
    int fd = -1;
    bool committed = false;
};

class ReadFd {
public:
    explicit ReadFd(const fs::path& file) : fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd < 0)
            Throw(texts::kOpOpen, file, errno);
    }
    ~ReadFd() { ::close(fd); }
    ReadFd(const ReadFd&) = delete;
    ReadFd& operator=(const ReadFd&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

// Bytes read, 0 at the end.
size_t ReadSome(int fd, uint8_t* buffer, size_t size, const fs::path& file) {
    for (;;) {
        ssize_t got = ::read(fd, buffer, size);
        if (got >= 0)
            return static_cast<size_t>(got);
        if (errno != EINTR)
            Throw(texts::kOpRead, file, errno);
    }
}

} // namespace

void FileOps::ReplaceWithBytes(const fs::path& target, std::span<const uint8_t> bytes) {
    TempFile temp(target);
    temp.Write(bytes.data(), bytes.size());
    temp.Commit(target);
}

void FileOps::ReplaceWithCopy(const fs::path& source, const fs::path& target) {
    ReadFd in(source);
    TempFile temp(target);
    std::vector<uint8_t> buffer(kCopyBufferSize);
    while (size_t got = ReadSome(in.Get(), buffer.data(), buffer.size(), source))
        temp.Write(buffer.data(), got);
    temp.Commit(target);
}

void FileOps::MoveOver(const fs::path& source, const fs::path& target) {
    if (::rename(source.c_str(), target.c_str()) == 0)
        return;
    if (errno != EXDEV)
        Throw(texts::kOpRename, source, errno);
    ReplaceWithCopy(source, target);
    RemoveFile(source);
}

std::vector<uint8_t> FileOps::ReadAll(const fs::path& file) {
    ReadFd in(file);
    struct stat info {};
    if (::fstat(in.Get(), &info) != 0)
        Throw(texts::kOpStat, file, errno);
    std::vector<uint8_t> bytes;
    size_t used = 0;
    bytes.resize(info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : kCopyBufferSize);
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        size_t got = ReadSome(in.Get(), bytes.data() + used, bytes.size() - used, file);
        if (got == 0)
            break;
        used += got;
    }
    bytes.resize(used);
    return bytes;
}

void FileOps::ResetAttributes(const fs::path& file) {
    if (fs::is_regular_file(fs::symlink_status(file)))
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}

void FileOps::RemoveFile(const fs::path& file) {
    if (fs::is_directory(fs::symlink_status(file)))
        Throw(texts::kIsADirectory, file, std::errc::is_a_directory);
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        Throw(texts::kOpUnlink, file, errno);
}

bool FileOps::IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileOps::IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool FileOps::IsLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}
