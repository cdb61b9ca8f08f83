#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "Scripts/Common/Utility/ReplaceAll.h"

#include <functional>

namespace texts = game_utility_texts;

namespace {

std::function<std::string()>& DataFolderSource() {
    static std::function<std::string()> source;
    return source;
}

} // namespace

std::string GameUtility::FormatToEnginePath(const std::string& path) {
    return ReplaceAll(path, texts::kSystemPathSeparator, texts::kEnginePathSeparator);
}

std::string GameUtility::FormatToSysFilePath(const std::string& path) {
    return ReplaceAll(path, texts::kEnginePathSeparator, texts::kSystemPathSeparator);
}

void GameUtility::SetDataFolderSource(std::function<std::string()> source) {
    DataFolderSource() = std::move(source);
}

std::optional<std::string> GameUtility::FullPathToAssetPath(const std::string& full_path) {
    const auto& source = DataFolderSource();
    if (!source)
        return std::nullopt;
    const std::string_view separator = texts::kEnginePathSeparator;
    std::string dataFolder = FormatToEnginePath(source());
    while (dataFolder.ends_with(separator))
        dataFolder.resize(dataFolder.size() - separator.size());
    std::string path = FormatToEnginePath(full_path);
    if (dataFolder.empty() || !path.starts_with(dataFolder))
        return std::nullopt;
    std::string rest = path.substr(dataFolder.size());
    // "/data-old/x" is not inside "/data".
    if (!rest.empty() && !rest.starts_with(separator))
        return std::nullopt;
    return std::string(texts::kAssetPathPrefix) + std::string(texts::kDataFolderReplacement) + rest;
}
