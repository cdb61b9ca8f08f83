/*
 * Builds the paths of cache entries and keeps the CRC and size of the data as two lines of decimal
 * text. Both file paths start from CacheEntryFolder, so its check of the hash applies to each of
 * them.
 */
#include "Platform/Assets/CacheInfo.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/FileDigest.h"
#include "Platform/Assets/Manifest.h"

#include <filesystem>
#include <fstream>

namespace assets {
namespace {

// Two hexadecimal digits spread the entries over at most 256 folders below the root.
constexpr size_t ShardLength = 2;

} // namespace

bool WriteCacheInfo(const std::string& path, const CacheInfo& info) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << info.crc << '\n' << info.size << '\n';
    // Closing flushes the buffer, so a write that fails only then still shows in the result. The
    // parent folder must exist, as opening the stream does not create it.
    out.close();
    return static_cast<bool>(out);
}

std::optional<CacheInfo> ReadCacheInfo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    CacheInfo info;
    // A file that is missing, cut short or not numeric gives none.
    if (!(in >> info.crc >> info.size)) {
        return std::nullopt;
    }
    return info;
}

std::optional<std::string> CacheEntryFolder(const std::string& root, std::string_view hash) {
    // Comes before the hash is used in a path: hexadecimal digits alone cannot form a separator or
    // a parent folder step.
    if (!IsHashName(hash)) {
        return std::nullopt;
    }
    const std::filesystem::path folder =
        std::filesystem::path(root) / std::string(hash.substr(0, ShardLength)) / std::string(hash);
    return folder.string();
}

std::optional<std::string> CacheDataPath(const std::string& root, std::string_view hash,
                                         std::string_view extension) {
    auto folder = CacheEntryFolder(root, hash);
    if (!folder || (!extension.empty() && !IsSafeExtension(extension))) {
        return std::nullopt;
    }
    return (std::filesystem::path(*folder) / (std::string(texts::CacheDataFileName) + std::string(extension)))
        .string();
}

std::optional<std::string> CacheInfoPath(const std::string& root, std::string_view hash) {
    auto folder = CacheEntryFolder(root, hash);
    if (!folder) {
        return std::nullopt;
    }
    return (std::filesystem::path(*folder) / std::string(texts::CacheInfoFileName)).string();
}

} // namespace assets
