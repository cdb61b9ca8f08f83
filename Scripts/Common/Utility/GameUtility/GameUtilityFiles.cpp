#include "Scripts/Common/Utility/GameUtility/GameUtility.h"

#include "Scripts/Common/Utility/GameUtility/FileOps.h"

#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
namespace texts = game_utility_texts;

namespace {

using NameFilter = std::function<bool(const fs::path&)>;

bool MatchesPattern(const std::string& pattern, const fs::path& path) {
    return ::fnmatch(pattern.c_str(), path.filename().c_str(), 0) == 0;
}

// Every non-folder entry at every depth; links to folders are neither listed nor entered.
std::vector<std::string> ListFiles(const std::string& root, const NameFilter& keep) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory() && keep(entry.path()))
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct CachedFile {
    fs::path path;
    struct timespec accessed;
};

bool AccessedEarlier(const CachedFile& a, const CachedFile& b) {
    if (a.accessed.tv_sec != b.accessed.tv_sec)
        return a.accessed.tv_sec < b.accessed.tv_sec;
    return a.accessed.tv_nsec < b.accessed.tv_nsec;
}

// Regular files at every depth in listing order, with their last access times.
std::vector<CachedFile> ListCachedFiles(const std::string& root) {
    std::vector<CachedFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!fs::is_regular_file(entry.symlink_status()))
            continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0)
            throw fs::filesystem_error(std::string(texts::kOpStat), entry.path(),
                                       std::error_code(errno, std::generic_category()));
        files.push_back({entry.path(), info.st_atim});
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const CachedFile& a, const CachedFile& b) { return a.path < b.path; });
    return files;
}

} // namespace

void GameUtility::DeleteFile(const std::string& filePath) {
    if (FileOps::IsFile(filePath))
        FileOps::RemoveFile(filePath);
}

void GameUtility::DeleteDirectory(const std::string& dirPath) {
    if (FileOps::IsLink(dirPath)) {
        FileOps::RemoveFile(dirPath);
        return;
    }
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(dirPath)) {
        if (fs::is_directory(entry.symlink_status()))
            folders.push_back(entry.path());
        else
            files.push_back(entry.path());
    }
    for (const fs::path& file : files) {
        FileOps::ResetAttributes(file);
        FileOps::RemoveFile(file);
    }
    for (const fs::path& folder : folders)
        DeleteDirectory(folder.string());
    fs::remove(dirPath);
}

void GameUtility::CheckFileAndCreateDirWhenNeeded(const std::string& filePath) {
    if (filePath.empty())
        return;
    fs::path folder = fs::path(filePath).parent_path();
    if (!folder.empty())
        fs::create_directories(folder);
}

void GameUtility::CheckDirAndCreateWhenNeeded(const std::string& folderPath) {
    if (!folderPath.empty())
        fs::create_directories(folderPath);
}

std::optional<std::vector<std::string>> GameUtility::GetSpecifyFilesInFolder(
    const std::string& path, const std::optional<std::vector<std::string>>& extensions, bool exclude) {
    if (path.empty())
        return std::nullopt;
    const std::string pattern(texts::kAllFilesPattern);
    return ListFiles(path, [&](const fs::path& file) {
        if (!MatchesPattern(pattern, file))
            return false;
        if (!extensions)
            return true;
        std::string extension = GetFileExtension(file.string());
        bool listed = std::find(extensions->begin(), extensions->end(), extension) != extensions->end();
        return listed != exclude;
    });
}

std::optional<std::vector<std::string>> GameUtility::GetSpecifyFilesInFolder(const std::string& path,
                                                                             const std::string& pattern) {
    if (path.empty())
        return std::nullopt;
    return ListFiles(path, [&](const fs::path& file) { return MatchesPattern(pattern, file); });
}

std::optional<std::vector<std::string>> GameUtility::GetAllFilesInFolder(const std::string& path) {
    return GetSpecifyFilesInFolder(path, std::nullopt, false);
}

std::vector<std::string> GameUtility::GetAllDirsInFolder(const std::string& path) {
    const std::string pattern(texts::kAllEntriesPattern);
    std::vector<std::string> folders;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        if (fs::is_directory(entry.symlink_status()) && MatchesPattern(pattern, entry.path()))
            folders.push_back(entry.path().string());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::string GameUtility::GetFileExtension(const std::string& path) {
    size_t nameStart = path.find_last_of(texts::kSystemPathSeparator);
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < nameStart || dot + 1 == path.size())
        return {};
    std::string extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

void GameUtility::DeleteAvatarDescending(const std::string& directoryPath, int64_t maxStorageSize) {
    CheckDirAndCreateWhenNeeded(directoryPath);
    int64_t size = GetDirectorySize(directoryPath);
    if (size < maxStorageSize)
        return;
    std::vector<CachedFile> files = ListCachedFiles(directoryPath);
    std::stable_sort(files.begin(), files.end(), AccessedEarlier);
    for (const CachedFile& file : files) {
        if (size <= maxStorageSize / 2)
            break;
        int64_t length = static_cast<int64_t>(fs::file_size(file.path));
        FileOps::RemoveFile(file.path);
        size -= length;
    }
    std::vector<fs::path> emptyFolders;
    for (const fs::directory_entry& entry : fs::directory_iterator(directoryPath)) {
        if (fs::is_directory(entry.symlink_status()) && fs::is_empty(entry.path()))
            emptyFolders.push_back(entry.path());
    }
    for (const fs::path& folder : emptyFolders)
        fs::remove(folder);
}
