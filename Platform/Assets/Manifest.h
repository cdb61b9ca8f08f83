#pragma once

#include "Platform/Assets/AssetType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace assets {

struct BundleInfo {
    std::string name;
    // The file's name in the built-in folder, on the hosts and in patch archives: hash + extension.
    std::string fileName;
    std::string hash; // MD5 of the file, 32 lower-case hex digits
    uint32_t crc = 0;
    uint64_t size = 0;
    bool encoded = false;
    bool raw = false; // a raw file kept as it is, not a bundle
    std::vector<std::string> tags;

    std::string Extension() const;
    bool HasTag(std::string_view tag) const;
};

struct AssetInfo {
    std::string location;
    std::string bundle;
    AssetType type = AssetType::Any;
    std::string file; // path relative to the source folder; only simulated manifests carry it
};

// A package's manifest. Parse checks everything a path or a lookup is later made of.
class Manifest {
public:
    std::string package;
    std::string version;
    bool simulated = false;
    std::vector<BundleInfo> bundles;
    std::vector<AssetInfo> assets;

    static std::optional<Manifest> Parse(std::string_view text, std::string& error);
    static std::optional<Manifest> Load(const std::string& path, std::string& error);
    std::string Serialize() const;
    // Call after changing bundles or assets by hand.
    void Index();

    const BundleInfo* FindBundle(std::string_view name) const;
    const AssetInfo* FindAsset(std::string_view location) const;
    const BundleInfo* BundleOf(const AssetInfo& asset) const { return FindBundle(asset.bundle); }

    static std::string FileName(std::string_view packageName);

private:
    std::unordered_map<std::string, size_t> bundleIndex;
    std::unordered_map<std::string, size_t> assetIndex;
};

// A relative path that stays inside its folder: no root, no "..", no empty part.
bool IsContainedRelativePath(std::string_view path);
// An extension that may end a cache file name: a dot and 1 to 16 letters or digits.
bool IsSafeExtension(std::string_view extension);

} // namespace assets
