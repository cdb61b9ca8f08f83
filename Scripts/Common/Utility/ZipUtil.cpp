#include "Scripts/Common/Utility/ZipUtil.h"

#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/Utility/ZipEntryName.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kOpenFailed = "Cannot open archive ";
constexpr const char* kCountFailed = "Cannot read archive {0}: {1}";
constexpr const char* kLogLine = "{0}";
constexpr const char* kRefusedEntry = "Refused archive entry \"";
constexpr const char* kLinkEntry = "link entry";
constexpr const char* kTooLarge = "Archive would unpack to at least its limit of ";
constexpr const char* kBytes = " bytes: ";
constexpr const char* kNotAFolderInTarget = "a link or a file stands where its folder belongs";
constexpr const char* kNotAFileInTarget = "a link or a non-regular file stands where it belongs";
constexpr const char* kStopped = "Extraction stopped";
constexpr const char* kReadFailed = "Cannot read archive entry ";
constexpr const char* kSizeMismatch = "entry holds more bytes than it declares";
constexpr const char* kWriteFailed = "Cannot write ";
constexpr const char* kFolderFailed = "Cannot create folder ";
constexpr const char* kNotAFolder = "Cannot pack, not a folder: ";
constexpr const char* kCopyFailed = "Cannot pack file ";
constexpr const char* kCreateFailed = "Cannot create archive ";

constexpr size_t kCopyBufferBytes = 256 * 1024;
constexpr zip_uint32_t kCompressionLevel = 9;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string OpenError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

Archive OpenForReading(const std::string& path, std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        error = OpenError(code);
    }
    return Archive(archive);
}

struct PlannedEntry {
    zip_uint64_t index;
    ZipEntryName name;
    zip_uint64_t size;
};

[[noreturn]] void Refuse(const char* rawName, const std::string& reason) {
    throw ZipError(kRefusedEntry + std::string(rawName) + "\": " + reason);
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return false;
    }
    return system == ZIP_OPSYS_UNIX && S_ISLNK(static_cast<mode_t>(attributes >> 16));
}

// Checks every entry before the first byte is written.
std::vector<PlannedEntry> Plan(zip_t* archive, uint64_t maxTotalBytes) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    std::vector<PlannedEntry> plan;
    plan.reserve(static_cast<size_t>(std::max<zip_int64_t>(count, 0)));
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        if (!raw) {
            throw ZipError(kReadFailed + std::to_string(i) + ": " + zip_strerror(archive));
        }
        std::string reason;
        auto name = ZipEntryName::Parse(raw, reason);
        if (!name) {
            Refuse(raw, reason);
        }
        if (IsLink(archive, index)) {
            Refuse(raw, kLinkEntry);
        }
        zip_stat_t stat;
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            throw ZipError(kReadFailed + std::string(raw) + ": " + zip_strerror(archive));
        }
        // The summed size must stay below the limit.
        if (total >= maxTotalBytes || stat.size >= maxTotalBytes - total) {
            throw ZipError(kTooLarge + std::to_string(maxTotalBytes) + kBytes + raw);
        }
        total += stat.size;
        plan.push_back(PlannedEntry{index, std::move(*name), stat.size});
    }
    return plan;
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }
    void Reset(int next = -1) {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = next;
    }
    // Closes now; false when closing failed (a late write error).
    bool Close() {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }

private:
    int fd;
};

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            throw ZipError(kFolderFailed + folder.string() + ": " + error.message());
        }
    }
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Opens a folder below the target one component at a time, creating the missing ones. Nothing is
// followed or created through a link: a link, a file or anything else in the way refuses the entry.
void OpenFolder(const Descriptor& root, const std::filesystem::path& relative, const std::string& entry,
                Descriptor& folder) {
    folder.Reset(::dup(root.Get()));
    if (folder.Get() < 0) {
        throw ZipError(kFolderFailed + entry + ": " + ErrnoText());
    }
    for (const std::filesystem::path& component : relative) {
        if (::mkdirat(folder.Get(), component.c_str(), 0777) != 0 && errno != EEXIST) {
            throw ZipError(kFolderFailed + entry + ": " + ErrnoText());
        }
        const int next =
            ::openat(folder.Get(), component.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            if (errno == ELOOP || errno == ENOTDIR) {
                Refuse(entry.c_str(), kNotAFolderInTarget);
            }
            throw ZipError(kFolderFailed + entry + ": " + ErrnoText());
        }
        folder.Reset(next);
    }
}

// Creates or truncates a regular file in the folder; a link or any other kind of file standing there
// refuses the entry.
void OpenOutput(const Descriptor& folder, const char* leaf, const std::string& entry, Descriptor& output) {
    struct stat info {};
    if (::fstatat(folder.Get(), leaf, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(info.st_mode)) {
        Refuse(entry.c_str(), kNotAFileInTarget);
    }
    output.Reset(::openat(folder.Get(), leaf,
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (output.Get() < 0) {
        if (errno == ELOOP) {
            Refuse(entry.c_str(), kNotAFileInTarget);
        }
        throw ZipError(kWriteFailed + entry + ": " + ErrnoText());
    }
    if (::fstat(output.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        output.Reset();
        Refuse(entry.c_str(), kNotAFileInTarget);
    }
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t wrote = ::write(fd, data, size);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        data += wrote;
        size -= static_cast<size_t>(wrote);
    }
    return true;
}

bool Stopped(const std::atomic<bool>* stop) {
    return stop && stop->load();
}

// Copies one entry; on any failure or a stop the partly written file is removed.
void Extract(zip_t* archive, const PlannedEntry& entry, const Descriptor& folder, const char* leaf,
             std::vector<char>& buffer, const std::atomic<bool>* stop) {
    const std::string name = entry.name.relativePath.generic_string();
    std::unique_ptr<zip_file_t, EntryCloser> input(zip_fopen_index(archive, entry.index, 0));
    if (!input) {
        throw ZipError(kReadFailed + name + ": " + zip_strerror(archive));
    }
    Descriptor output;
    OpenOutput(folder, leaf, name, output);
    std::string failure;
    zip_uint64_t written = 0;
    for (;;) {
        if (Stopped(stop)) {
            failure = kStopped;
            break;
        }
        const zip_int64_t read = zip_fread(input.get(), buffer.data(), buffer.size());
        if (read < 0) {
            failure = kReadFailed + name + ": " + zip_file_strerror(input.get());
            break;
        }
        if (read == 0) {
            break;
        }
        written += static_cast<zip_uint64_t>(read);
        if (written > entry.size) {
            failure = kReadFailed + name + ": " + kSizeMismatch;
            break;
        }
        if (!WriteAll(output.Get(), buffer.data(), static_cast<size_t>(read))) {
            failure = kWriteFailed + name + ": " + ErrnoText();
            break;
        }
    }
    if (failure.empty() && !output.Close()) {
        failure = kWriteFailed + name + ": " + ErrnoText();
    }
    if (!failure.empty()) {
        output.Reset();
        ::unlinkat(folder.Get(), leaf, 0);
        throw ZipError(failure);
    }
}

} // namespace

void ZipUtil::DecompressToDirectory(const std::string& zipFilePath, const std::string& targetFolderPath,
                                    std::atomic<float>& progress, uint64_t maxTotalBytes,
                                    const std::atomic<bool>* stop) {
    progress.store(0.0f);
    std::string error;
    Archive archive = OpenForReading(zipFilePath, error);
    if (!archive) {
        throw ZipError(kOpenFailed + zipFilePath + ": " + error);
    }
    const std::vector<PlannedEntry> plan = Plan(archive.get(), maxTotalBytes);

    CreateFolder(targetFolderPath);
    Descriptor root(::open(targetFolderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.Get() < 0) {
        throw ZipError(kFolderFailed + targetFolderPath + ": " + ErrnoText());
    }
    std::vector<char> buffer(kCopyBufferBytes);
    size_t done = 0;
    for (const PlannedEntry& entry : plan) {
        if (Stopped(stop)) {
            throw ZipError(kStopped);
        }
        const std::filesystem::path& relative = entry.name.relativePath;
        Descriptor folder;
        OpenFolder(root, entry.name.isFolder ? relative : relative.parent_path(), relative.generic_string(),
                   folder);
        if (!entry.name.isFolder) {
            Extract(archive.get(), entry, folder, relative.filename().c_str(), buffer, stop);
        }
        ++done;
        progress.store(std::clamp(static_cast<float>(done) / static_cast<float>(plan.size()), 0.0f, 1.0f));
    }
}

int ZipUtil::GetZippedFileCount(const std::string& zipFilePath) {
    std::string error;
    Archive archive = OpenForReading(zipFilePath, error);
    if (!archive) {
        Logger::LogError(kCountFailed, zipFilePath, error);
        return -1;
    }
    return static_cast<int>(zip_get_num_entries(archive.get(), 0));
}

void ZipUtil::CompressFolderOrFile(const std::string& folderOrFilePath, const std::string& targetPath) {
    const std::filesystem::path root(folderOrFilePath);
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        throw ZipError(kNotAFolder + folderOrFilePath);
    }
    int code = 0;
    Archive archive(zip_open(targetPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        throw ZipError(kCreateFailed + targetPath + ": " + OpenError(code));
    }
    AddFolderEntries(root, archive.get(), root);
    // Closing writes the archive; on failure nothing is left at the target.
    if (zip_close(archive.get()) != 0) {
        const std::string message = kCreateFailed + targetPath + ": " + zip_strerror(archive.get());
        Logger::LogError(kLogLine, message);
        throw ZipError(message);
    }
    archive.release();
}

void ZipUtil::AddFolderEntries(const std::filesystem::path& folderPath, zip_t* archive,
                               const std::filesystem::path& rootPath) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folderPath, error);
    if (error) {
        throw ZipError(kNotAFolder + folderPath.string() + ": " + error.message());
    }
    for (const auto& item : entries) {
        if (item.is_directory(error)) {
            AddFolderEntries(item.path(), archive, rootPath);
            continue;
        }
        const std::string name = item.path().lexically_relative(rootPath).generic_string();
        zip_source_t* source = zip_source_file(archive, item.path().c_str(), 0, 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            const std::string message = kCopyFailed + item.path().string() + ": " + zip_strerror(archive);
            if (source) {
                zip_source_free(source);
            }
            Logger::LogError(kLogLine, message);
            throw ZipError(message);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                 kCompressionLevel);
    }
}
