#pragma once

#include "Scripts/Common/Utility/GameUtility/GameUtilityTexts.h"

#include "Platform/Render/Texture2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lua {
class Environment;
}

// File, folder, path and texture helpers. The Safe operations never throw: they log one error line
// and give false or none. The others let std::filesystem::filesystem_error reach the caller.
// Replacing a file always goes through a temporary file beside it, so a failure keeps the old one.
// Recursive walks never follow symbolic links; a link is listed or removed as itself.
class GameUtility {
public:
    static constexpr std::string_view AssetsFolderName = game_utility_texts::kAssetsFolderName;

    static bool SafeWriteAllBytes(const std::string& outFile, std::span<const uint8_t> outBytes);
    // UTF-8 without a byte-order mark.
    static bool SafeWriteAllText(const std::string& outFile, std::string_view text);
    // Each line followed by a line feed.
    static bool SafeWriteAllLines(const std::string& outFile, const std::vector<std::string>& outLines);
    // None for an empty path or a missing file (without a log line). Reads leave the file's mode as it is.
    static std::optional<std::vector<uint8_t>> SafeReadAllBytes(const std::string& inFile);
    // Decoded by the byte-order mark when there is one, else as UTF-8; the result is UTF-8.
    static std::optional<std::string> SafeReadAllText(const std::string& inFile);
    // Lines end at CR, LF or CR LF; the ends are dropped.
    static std::optional<std::vector<std::string>> SafeReadAllLines(const std::string& inFile);
    static bool SafeCopyFile(const std::string& fromFile, const std::string& toFile);
    // A missing source gives true and changes nothing.
    static bool SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName);
    static bool SafeDeleteFile(const std::string& filePath);
    static bool SafeDeleteDir(const std::string& folderPath);
    static bool SafeClearDir(const std::string& folderPath);

    static void DeleteFile(const std::string& filePath);
    static void DeleteDirectory(const std::string& dirPath);
    static void CheckFileAndCreateDirWhenNeeded(const std::string& filePath);
    static void CheckDirAndCreateWhenNeeded(const std::string& folderPath);
    // Files at every depth below path; with extensions, kept (or, with exclude, dropped) by
    // GetFileExtension. Sorted by path.
    static std::optional<std::vector<std::string>>
    GetSpecifyFilesInFolder(const std::string& path,
                            const std::optional<std::vector<std::string>>& extensions, bool exclude);
    // Files at every depth whose names match the wildcard pattern.
    static std::optional<std::vector<std::string>> GetSpecifyFilesInFolder(const std::string& path,
                                                                           const std::string& pattern);
    static std::optional<std::vector<std::string>> GetAllFilesInFolder(const std::string& path);
    static std::vector<std::string> GetAllDirsInFolder(const std::string& path);
    // The extension with its dot, lower case; "" when there is none.
    static std::string GetFileExtension(const std::string& path);
    // Bytes of all regular files at every depth.
    static int64_t GetDirectorySize(const std::string& path);
    // Trims a cache folder that reached maxStorageSize to half of it, least recently accessed first.
    static void DeleteAvatarDescending(const std::string& directoryPath, int64_t maxStorageSize);

    static std::string FormatToEnginePath(const std::string& path);
    static std::string FormatToSysFilePath(const std::string& path);
    // None unless the path lies in the app's data folder (the folder itself or below it).
    static std::optional<std::string> FullPathToAssetPath(const std::string& full_path);
    // Where the app's data folder is; until it is set no path lies in it.
    static void SetDataFolderSource(std::function<std::string()> source);

    // A texture of the image file, no longer readable; none for an empty path or bytes that are no
    // image. A missing file throws.
    static std::shared_ptr<render::Texture2D> LoadTextureByPath(const std::string& path, int width,
                                                                int height);
    // A 25 x 25 copy whose inner pixels are box-averaged in place; none for no texture.
    static std::shared_ptr<render::Texture2D> GaussianBlur(const render::Texture2D* texture);
    // A scaled copy drawn through a temporary render target; none for no texture.
    static std::shared_ptr<render::Texture2D> ResizeTexture(const render::Texture2D* texture, int width,
                                                            int height);

    // The active manifest's version of the main asset package; "" while it has none.
    static std::string GetResVersion();
    static void QuitApp();
};

// Registers GameUtility for the scripts (all but ResizeTexture, which is internal). The render objects'
// face (render::BindRenderObjects) comes first: the texture operations take and give Texture2D.
void BindGameUtility(lua::Environment& environment);
