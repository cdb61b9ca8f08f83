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
    // checked: names that would leave the folder, links, and a summed size above `maxTotalBytes`
    // refuse the whole archive. A damaged entry (CRC mismatch) fails the extraction. Progress runs
    // from 0 to 1. Failures are raised as ZipError.
    static void DecompressToDirectory(const std::string& zipFilePath, const std::string& targetFolderPath,
                                      std::atomic<float>& progress, uint64_t maxTotalBytes);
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
