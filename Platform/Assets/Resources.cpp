#include "Platform/Assets/Resources.h"

#include "Platform/Assets/AssetFactory.h"
#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/Manifest.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace assets {
namespace fs = std::filesystem;

namespace {

std::optional<std::string>& Root() {
    static std::optional<std::string> root;
    return root;
}

std::optional<fs::path> FindByStem(const fs::path& folder, const std::string& stem) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().stem() == stem) {
            return entry.path();
        }
    }
    return std::nullopt;
}

} // namespace

void Resources::SetRoot(std::string folder) {
    Root() = std::move(folder);
}

std::string Resources::GetRoot() {
    return Root().value_or(
        (fs::path(engine::AppInfo::Current().streamingAssetsPath) / texts::ResourcesFolder).string());
}

std::shared_ptr<engine::Object> Resources::Load(const std::string& name, AssetType type) {
    std::string error = fmt::format(fmt::runtime(texts::ErrResource), name);
    std::optional<fs::path> path;
    if (IsContainedRelativePath(name)) {
        const fs::path relative(name);
        path = FindByStem(fs::path(GetRoot()) / relative.parent_path(), relative.filename().string());
    }
    std::shared_ptr<engine::Object> object;
    if (path) {
        std::ifstream in(*path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        object = MakeAsset(type, name, std::move(bytes), error);
    }
    if (!object) {
        engine::LogSink::Write(engine::LogType::Error, std::string(texts::LogPrefix) + error);
    }
    return object;
}

} // namespace assets
