#include "Scripts/Common/Utility/GameUtility/GameUtility.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
namespace texts = game_utility_texts;

namespace {

[[noreturn]] void Throw(std::string_view what, const fs::path& path) {
    throw fs::filesystem_error(std::string(what), path, std::error_code(errno, std::generic_category()));
}

class Folder {
public:
    Folder(int fd, const fs::path& path) : dir(fd < 0 ? nullptr : ::fdopendir(fd)) {
        if (!dir) {
            int error = errno;
            if (fd >= 0)
                ::close(fd);
            errno = error;
            Throw(texts::kOpOpenFolder, path);
        }
    }
    ~Folder() { ::closedir(dir); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    DIR* Get() const { return dir; }

private:
    DIR* dir;
};

bool IsDotEntry(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// Walks with directory descriptors and the entry types readdir gives, so that only regular files
// cost a stat. Links are never followed; an entry removed while walking is skipped.
int64_t SumFolder(int fd, const fs::path& path) {
    Folder folder(fd, path);
    int self = ::dirfd(folder.Get());
    int64_t total = 0;
    for (;;) {
        errno = 0;
        struct dirent* entry = ::readdir(folder.Get());
        if (!entry) {
            if (errno != 0)
                Throw(texts::kOpRead, path);
            return total;
        }
        if (IsDotEntry(entry->d_name))
            continue;
        unsigned char type = entry->d_type;
        struct stat info {};
        if (type == DT_UNKNOWN || type == DT_REG) {
            if (::fstatat(self, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT)
                    continue;
                Throw(texts::kOpStat, path / entry->d_name);
            }
            type = S_ISREG(info.st_mode) ? DT_REG : S_ISDIR(info.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        if (type == DT_REG) {
            total += info.st_size;
        } else if (type == DT_DIR) {
            int child = ::openat(self, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0 && errno == ENOENT)
                continue;
            total += SumFolder(child, path / entry->d_name);
        }
    }
}

} // namespace

int64_t GameUtility::GetDirectorySize(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return SumFolder(fd, path);
}
