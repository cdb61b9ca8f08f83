#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// POSIX file primitives for GameUtility. Every failure throws std::filesystem::filesystem_error.
class FileOps {
public:
    // Writes the bytes to a fresh temporary file in the target's folder and renames it over the
    // target: the target is either the old file or the whole new one, never a mix or nothing.
    static void ReplaceWithBytes(const std::filesystem::path& target, std::span<const uint8_t> bytes);
    // The same with a copy of the source's bytes.
    static void ReplaceWithCopy(const std::filesystem::path& source, const std::filesystem::path& target);
    // Moves the source over the target in one step; across file systems through a replacing copy.
    static void MoveOver(const std::filesystem::path& source, const std::filesystem::path& target);

    static std::vector<uint8_t> ReadAll(const std::filesystem::path& file);

    // Gives the owner read and write rights on a regular file; links and folders are left alone.
    static void ResetAttributes(const std::filesystem::path& file);
    // Removes a file or a symbolic link (never what it points to); a folder is an error.
    static void RemoveFile(const std::filesystem::path& file);

    // Following links, as a path's user sees it; errors count as false.
    static bool IsFile(const std::filesystem::path& path);
    static bool IsFolder(const std::filesystem::path& path);
    // The path itself, without following a link.
    static bool IsLink(const std::filesystem::path& path);
};
