#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace assets {

// The info file beside every cached data file.
struct CacheInfo {
    uint32_t crc = 0;
    uint64_t size = 0;
};

bool WriteCacheInfo(const std::string& path, const CacheInfo& info);
std::optional<CacheInfo> ReadCacheInfo(const std::string& path);

// Paths of a cache entry: root / first two characters of hash / hash / data file (+ extension) and info file.
// None unless hash is a hash name and the extension is empty or safe.
std::optional<std::string> CacheEntryFolder(const std::string& root, std::string_view hash);
std::optional<std::string> CacheDataPath(const std::string& root, std::string_view hash,
                                         std::string_view extension = {});
std::optional<std::string> CacheInfoPath(const std::string& root, std::string_view hash);

} // namespace assets
