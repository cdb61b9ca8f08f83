#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

struct zip;

// Raised by extraction and packing; its message says which archive, entry or file failed.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Zip archives for the content update: safe extraction and folder packing. Keeps no state.
class ZipUtil {
public:
    // Extracts every entry below `targetFolderPath`. Before anything is written, every entry is
    // checked: names that would leave the folder, links, and a summed size that reaches
    // `maxTotalBytes` refuse the whole archive. While writing, nothing is followed or created
    // through a link, and a link or non-regular file met in the target refuses its entry. A
    // damaged entry (CRC mismatch) fails the extraction. `stop` (optional) is checked between
    // entries and between blocks. On a failure or a stop the file being written is removed.
    // Progress runs from 0 to 1. Failures and stops are raised as ZipError.
    static void DecompressToDirectory(const std::string& zipFilePath, const std::string& targetFolderPath,
                                      std::atomic<float>& progress, uint64_t maxTotalBytes,
                                      const std::atomic<bool>* stop = nullptr);
    // Entries (files and folders) in the archive, or -1 (logged) when it cannot be read.
    static int GetZippedFileCount(const std::string& zipFilePath);
    // Packs the files below a folder into a new archive at compression level 9, entry names
    // relative to the folder with "/" between folders. Any file that cannot be copied fails the
    // packing (ZipError) and no archive is written.
    static void CompressFolderOrFile(const std::string& folderOrFilePath, const std::string& targetPath);

private:
    static void AddFolderEntries(const std::filesystem::path& folderPath, zip* archive,
                                 const std::filesystem::path& rootPath);
};
