#pragma once

#include "Scripts/Config/ConfigTexts.h"

#include <string_view>

namespace game_utility_texts {

inline constexpr std::string_view kAssetsFolderName = "Assets";

// Error lines of the Safe operations. Placeholders: path, message (copy: source, target, message).
inline constexpr std::string_view kSafeWriteAllBytesError =
    "SafeWriteAllBytes failed! path = {0} with err = {1}";
inline constexpr std::string_view kSafeWriteAllTextError =
    "SafeWriteAllText failed! path = {0} with err = {1}";
inline constexpr std::string_view kSafeWriteAllLinesError =
    "SafeWriteAllLines failed! path = {0} with err = {1}";
inline constexpr std::string_view kSafeReadAllBytesError =
    "SafeReadAllBytes failed! path = {0} with err = {1}";
inline constexpr std::string_view kSafeReadAllTextError = "SafeReadAllText failed! path = {0} with err = {1}";
inline constexpr std::string_view kSafeReadAllLinesError =
    "SafeReadAllLines failed! path = {0} with err = {1}";
inline constexpr std::string_view kSafeCopyFileError =
    "SafeCopyFile failed! from = {0} to = {1} with err = {2}";
inline constexpr std::string_view kSafeRenameFileError = "SafeRenameFile failed! path = {0} with err = {1}";
inline constexpr std::string_view kSafeDeleteFileError = "SafeDeleteFile failed! path = {0} with err = {1}";
inline constexpr std::string_view kSafeDeleteDirError = "SafeDeleteDir failed! path = {0} with err = {1}";
inline constexpr std::string_view kSafeClearDirError = "SafeClearDir failed! path = {0} with err = {1}";

// Error texts raised by the file operations.
inline constexpr std::string_view kIsADirectory = "is a folder, not a file";
inline constexpr std::string_view kShortWrite = "could not write the whole file";
inline constexpr std::string_view kShortRead = "could not read the whole file";

// An image file whose bytes do not decode. Placeholder: path.
inline constexpr std::string_view kImageNotDecoded = "LoadTextureByPath: cannot decode the image {0}";

// Name patterns: every file (with or without an extension) and every entry.
inline constexpr std::string_view kAllFilesPattern = "*";
inline constexpr std::string_view kAllEntriesPattern = "*";

// The separator of the file system this build runs on (POSIX).
inline constexpr std::string_view kSystemPathSeparator = "/";
inline constexpr std::string_view kEnginePathSeparator = "/";

inline constexpr std::string_view kAssetPathPrefix = "Assets";
// Also the current-animation marker of the animation helpers: one value serves both.
inline constexpr std::string_view kDataFolderReplacement = "";

// Temporary files sit beside their target: target name, infix, process id, separator, counter.
inline constexpr std::string_view kTempFileInfix = ".tmp-";
inline constexpr std::string_view kTempFileNumberSeparator = "-";

// The system calls named in file errors.
inline constexpr std::string_view kOpOpen = "open";
inline constexpr std::string_view kOpWrite = "write";
inline constexpr std::string_view kOpClose = "close";
inline constexpr std::string_view kOpRename = "rename";
inline constexpr std::string_view kOpRead = "read";
inline constexpr std::string_view kOpStat = "stat";
inline constexpr std::string_view kOpUnlink = "unlink";
inline constexpr std::string_view kOpOpenFolder = "opendir";

inline constexpr std::string_view kMainPackageName = config_texts::kDefaultPackage;

} // namespace game_utility_texts
