#include "Scripts/Common/Utility/GameUtility/GameUtility.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kWriteTextDoc =
    "Writes a text file in UTF-8; false, with an error line, when it cannot.";
constexpr const char* kReadTextDoc = "The text of a file, or nil when it is missing.";
constexpr const char* kResVersionDoc = "The resource version of the content in use (the package manifest's).";

// Lua strings carry the bytes of the byte operations.
std::span<const uint8_t> AsBytes(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

} // namespace

void BindGameUtility(lua::Environment& environment) {
    lua::Class<GameUtility>(environment.State(), "GameUtility")
        .Constructor<>()
        .StaticProperty("AssetsFolderName", [] { return std::string(GameUtility::AssetsFolderName); })
        .Static("SafeWriteAllBytes",
                [](const std::string& outFile, const std::string& outBytes) {
                    return GameUtility::SafeWriteAllBytes(outFile, AsBytes(outBytes));
                })
        .Static("SafeWriteAllText",
                [](const std::string& outFile, const std::string& text) {
                    return GameUtility::SafeWriteAllText(outFile, text);
                })
        .Doc(kWriteTextDoc, {"outFile", "text"})
        .Static("SafeWriteAllLines", &GameUtility::SafeWriteAllLines)
        .Static("SafeReadAllBytes",
                [](const std::string& inFile) -> std::optional<std::string> {
                    auto bytes = GameUtility::SafeReadAllBytes(inFile);
                    if (!bytes)
                        return std::nullopt;
                    return std::string(bytes->begin(), bytes->end());
                })
        .Static("SafeReadAllText", &GameUtility::SafeReadAllText)
        .Doc(kReadTextDoc, {"inFile"})
        .Static("SafeReadAllLines", &GameUtility::SafeReadAllLines)
        .Static("SafeCopyFile", &GameUtility::SafeCopyFile)
        .Static("SafeRenameFile", &GameUtility::SafeRenameFile)
        .Static("SafeDeleteFile", &GameUtility::SafeDeleteFile)
        .Static("SafeDeleteDir", &GameUtility::SafeDeleteDir)
        .Static("SafeClearDir", &GameUtility::SafeClearDir)
        .Static("DeleteFile", &GameUtility::DeleteFile)
        .Static("DeleteDirectory", &GameUtility::DeleteDirectory)
        .Static("CheckFileAndCreateDirWhenNeeded", &GameUtility::CheckFileAndCreateDirWhenNeeded)
        .Static("CheckDirAndCreateWhenNeeded", &GameUtility::CheckDirAndCreateWhenNeeded)
        .Static("GetSpecifyFilesInFolder",
                [](const std::string& path, const std::optional<Texts>& extensions, bool exclude) {
                    return GameUtility::GetSpecifyFilesInFolder(path, extensions, exclude);
                })
        .Static("GetSpecifyFilesInFolder",
                [](const std::string& path, const std::string& pattern) {
                    return GameUtility::GetSpecifyFilesInFolder(path, pattern);
                })
        .Static("GetAllFilesInFolder", &GameUtility::GetAllFilesInFolder)
        .Static("GetAllDirsInFolder", &GameUtility::GetAllDirsInFolder)
        .Static("GetFileExtension", &GameUtility::GetFileExtension)
        .Static("GetDirectorySize", &GameUtility::GetDirectorySize)
        .Static("DeleteAvatarDescending", &GameUtility::DeleteAvatarDescending)
        .Static("FormatToEnginePath", &GameUtility::FormatToEnginePath)
        .Static("FormatToSysFilePath", &GameUtility::FormatToSysFilePath)
        .Static("FullPathToAssetPath", &GameUtility::FullPathToAssetPath)
        // The textures come back in shared ownership: the script's handle keeps them alive.
        .Static("LoadTextureByPath", &GameUtility::LoadTextureByPath)
        .Static("GaussianBlur", &GameUtility::GaussianBlur)
        .Static("GetResVersion", &GameUtility::GetResVersion)
        .Doc(kResVersionDoc)
        .Static("QuitApp", &GameUtility::QuitApp);
}
