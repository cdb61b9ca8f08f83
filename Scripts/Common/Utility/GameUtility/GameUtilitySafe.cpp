#include "Scripts/Common/Utility/GameUtility/GameUtility.h"

#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/Utility/GameUtility/FileOps.h"
#include "Scripts/Common/Utility/GameUtility/TextDecoding.h"
#include "Scripts/Config/GameDefine.h"

#include <exception>

namespace texts = game_utility_texts;

namespace {

bool WriteBytes(const std::string& outFile, std::span<const uint8_t> bytes, std::string_view errorFormat) {
    if (outFile.empty())
        return false;
    try {
        GameUtility::CheckFileAndCreateDirWhenNeeded(outFile);
        FileOps::ReplaceWithBytes(outFile, bytes);
        return true;
    } catch (const std::exception& e) {
        Logger::LogError(errorFormat, outFile, e.what());
        return false;
    }
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& inFile, std::string_view errorFormat) {
    if (inFile.empty() || !FileOps::IsFile(inFile))
        return std::nullopt;
    try {
        return FileOps::ReadAll(inFile);
    } catch (const std::exception& e) {
        Logger::LogError(errorFormat, inFile, e.what());
        return std::nullopt;
    }
}

} // namespace

bool GameUtility::SafeWriteAllBytes(const std::string& outFile, std::span<const uint8_t> outBytes) {
    return WriteBytes(outFile, outBytes, texts::kSafeWriteAllBytesError);
}

bool GameUtility::SafeWriteAllText(const std::string& outFile, std::string_view text) {
    return WriteBytes(outFile, GameDefine::UTF8_NO_BOM.GetBytes(text), texts::kSafeWriteAllTextError);
}

bool GameUtility::SafeWriteAllLines(const std::string& outFile, const std::vector<std::string>& outLines) {
    std::string text;
    for (const std::string& line : outLines) {
        text += line;
        text += '\n';
    }
    return WriteBytes(outFile, GameDefine::UTF8_NO_BOM.GetBytes(text), texts::kSafeWriteAllLinesError);
}

std::optional<std::vector<uint8_t>> GameUtility::SafeReadAllBytes(const std::string& inFile) {
    return ReadBytes(inFile, texts::kSafeReadAllBytesError);
}

std::optional<std::string> GameUtility::SafeReadAllText(const std::string& inFile) {
    std::optional<std::vector<uint8_t>> bytes = ReadBytes(inFile, texts::kSafeReadAllTextError);
    if (!bytes)
        return std::nullopt;
    return TextDecoding::Decode(*bytes);
}

std::optional<std::vector<std::string>> GameUtility::SafeReadAllLines(const std::string& inFile) {
    std::optional<std::vector<uint8_t>> bytes = ReadBytes(inFile, texts::kSafeReadAllLinesError);
    if (!bytes)
        return std::nullopt;
    return TextDecoding::SplitLines(TextDecoding::Decode(*bytes));
}

bool GameUtility::SafeCopyFile(const std::string& fromFile, const std::string& toFile) {
    if (fromFile.empty() || !FileOps::IsFile(fromFile))
        return false;
    try {
        CheckFileAndCreateDirWhenNeeded(toFile);
        FileOps::ReplaceWithCopy(fromFile, toFile);
        return true;
    } catch (const std::exception& e) {
        Logger::LogError(texts::kSafeCopyFileError, fromFile, toFile, e.what());
        return false;
    }
}

bool GameUtility::SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName) {
    if (sourceFileName.empty())
        return false;
    if (!FileOps::IsFile(sourceFileName))
        return true;
    try {
        FileOps::ResetAttributes(sourceFileName);
        FileOps::MoveOver(sourceFileName, destFileName);
        return true;
    } catch (const std::exception& e) {
        Logger::LogError(texts::kSafeRenameFileError, sourceFileName, e.what());
        return false;
    }
}

bool GameUtility::SafeDeleteFile(const std::string& filePath) {
    if (filePath.empty() || !FileOps::IsFile(filePath))
        return true;
    try {
        FileOps::ResetAttributes(filePath);
        FileOps::RemoveFile(filePath);
        return true;
    } catch (const std::exception& e) {
        Logger::LogError(texts::kSafeDeleteFileError, filePath, e.what());
        return false;
    }
}

bool GameUtility::SafeDeleteDir(const std::string& folderPath) {
    if (folderPath.empty() || !FileOps::IsFolder(folderPath))
        return true;
    try {
        DeleteDirectory(folderPath);
        return true;
    } catch (const std::exception& e) {
        Logger::LogError(texts::kSafeDeleteDirError, folderPath, e.what());
        return false;
    }
}

bool GameUtility::SafeClearDir(const std::string& folderPath) {
    if (folderPath.empty())
        return true;
    try {
        if (FileOps::IsFolder(folderPath))
            DeleteDirectory(folderPath);
        CheckDirAndCreateWhenNeeded(folderPath);
        return true;
    } catch (const std::exception& e) {
        Logger::LogError(texts::kSafeClearDirError, folderPath, e.what());
        return false;
    }
}
