/*
 * Answers whether a file ships inside the app, from a text list that is fetched through a file URL
 * and parsed into a set of names. The first query loads the list if Init has not run before; later
 * queries are plain set lookups. The flag and the set are shared static state, and Reset clears
 * both together.
 */
#include "Scripts/Framework/AssetSystem/StreamingAssetsHelper.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/AssetTexts.h"
#include "Platform/Web/Fetch.h"
#include "Platform/Web/FileUrl.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Framework/AssetSystem/AssetInitTexts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// The list is a local file; this only bounds a stuck read.
constexpr int ListReadTimeoutSeconds = 10;

// True for an empty line too. The unsigned char parameter keeps bytes above 127 from reaching
// isspace as negative values.
bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

bool StreamingAssetsHelper::initialised = false;
std::unordered_set<std::string> StreamingAssetsHelper::streamingFiles;

void StreamingAssetsHelper::Init() {
    if (initialised) {
        return;
    }
    // Set before the read, so both early returns below leave it set.
    initialised = true;
    const std::filesystem::path list = std::filesystem::path(assets::AssetSystem::GetRoots().builtinRoot) /
                                       assets::texts::BuiltinFileListName;
    web::RequestOptions options;
    options.url = web::MakeFileUrl(list);
    options.timeoutSeconds = ListReadTimeoutSeconds;
    std::string text;
    // Only a complete answer counts: an error page is no file list.
    if (web::Fetch(options, text).result != web::Result::Success || text.empty()) {
        return;
    }
    streamingFiles.merge(ParseFileList(text));
    Logger::Log(assetsystem::texts::LogFileCount, streamingFiles.size());
}

bool StreamingAssetsHelper::FileExists(const std::string&, const std::string& fileName) {
    if (!initialised) {
        Init();
    }
    return streamingFiles.contains(fileName);
}

std::unordered_set<std::string> StreamingAssetsHelper::ParseFileList(std::string_view text) {
    std::unordered_set<std::string> names;
    while (!text.empty()) {
        // Without a newline, find gives npos and min cuts it to the text's size, so "a\r\nb"
        // yields both a and b.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!IsBlank(line)) {
            names.emplace(line);
        }
    }
    return names;
}

void StreamingAssetsHelper::Reset() {
    initialised = false;
    streamingFiles.clear();
}
