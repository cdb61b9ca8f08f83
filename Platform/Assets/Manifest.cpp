/*
 * Turns manifest text into checked, searchable lists of bundles and assets, and writes such lists
 * back as JSON. Parse works in a fixed order: it reads both lists, checks the bundles, builds the
 * two indexes, then uses the bundle index to check that each asset names a listed bundle. Load
 * wraps Parse with file reading and puts the path into the message. A failure at any stage gives
 * nullopt with the reason in error, so no half-read manifest gets out.
 */
#include "Platform/Assets/Manifest.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/FileDigest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assets {
namespace {

using nlohmann::json;
constexpr size_t MaxExtensionLetters = 16;

// The text constants are string views, while the JSON calls here are given std::string keys.
std::string Key(std::string_view key) {
    return std::string(key);
}

// Simulated manifests skip these checks, because their assets are read from source files by
// AssetInfo::file, which Parse checks instead.
bool CheckBundle(const BundleInfo& bundle, bool simulated, std::string& error) {
    if (simulated) {
        return true;
    }
    if (!IsHashName(bundle.hash)) {
        error = fmt::format(fmt::runtime(texts::ErrBadHash), bundle.name, bundle.hash);
        return false;
    }
    const std::string extension = bundle.Extension();
    const bool extensionOk = bundle.raw ? IsSafeExtension(extension) : extension == texts::BundleExtension;
    // Extension cuts by the length of the hash alone, so its result is a real extension only if
    // the name begins with the hash; both tests are needed. Raw files may bring their own
    // extension, while bundles must have exactly the one fixed extension.
    if (!bundle.fileName.starts_with(bundle.hash) || !extensionOk) {
        error = fmt::format(fmt::runtime(texts::ErrBadFileName), bundle.name, bundle.fileName);
        return false;
    }
    return true;
}

// Only the name is required: at throws when it is missing, while value falls back to the given
// default. A field that is present with the wrong type still throws, and Parse turns that into an
// error.
BundleInfo ReadBundle(const json& item) {
    BundleInfo bundle;
    bundle.name = item.at(Key(texts::KeyName)).get<std::string>();
    bundle.fileName = item.value(Key(texts::KeyFileName), std::string());
    bundle.hash = item.value(Key(texts::KeyHash), std::string());
    bundle.crc = item.value(Key(texts::KeyCrc), uint32_t{0});
    bundle.size = item.value(Key(texts::KeySize), uint64_t{0});
    bundle.encoded = item.value(Key(texts::KeyEncoded), false);
    bundle.raw = item.value(Key(texts::KeyRaw), false);
    bundle.tags = item.value(Key(texts::KeyTags), std::vector<std::string>());
    return bundle;
}

} // namespace

// With a 32-digit hash and a 36-character file name the last 4 characters are returned; a name no
// longer than the hash gives an empty string.
std::string BundleInfo::Extension() const {
    return fileName.size() > hash.size() ? fileName.substr(hash.size()) : std::string();
}

bool BundleInfo::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool IsContainedRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The bound is <= so that an empty part after a trailing slash is seen. For "a/" the first
    // part ends at 1, start becomes 2, which equals the size, and the empty part there is refused.
    // For "a/b" start goes 0, 2, 4 and the loop ends.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The dot comes on top of the letter limit, so 2 to 17 characters pass: ".x" is accepted, "." is
// not. The ranges are spelled out to keep the test to ASCII, whatever the locale.
bool IsSafeExtension(std::string_view extension) {
    if (extension.size() < 2 || extension.size() > MaxExtensionLetters + 1 || extension.front() != '.') {
        return false;
    }
    return std::all_of(extension.begin() + 1, extension.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

std::optional<Manifest> Manifest::Parse(std::string_view text, std::string& error) {
    Manifest manifest;
    try {
        const json root = json::parse(text);
        manifest.package = root.at(Key(texts::KeyPackage)).get<std::string>();
        manifest.version = root.at(Key(texts::KeyVersion)).get<std::string>();
        manifest.simulated = root.value(Key(texts::KeySimulated), false);
        for (const json& item : root.at(Key(texts::KeyBundles))) {
            manifest.bundles.push_back(ReadBundle(item));
        }
        for (const json& item : root.at(Key(texts::KeyAssets))) {
            AssetInfo asset;
            asset.location = item.at(Key(texts::KeyLocation)).get<std::string>();
            asset.bundle = item.at(Key(texts::KeyBundle)).get<std::string>();
            // A missing type reads as Any, but an unknown type name refuses the whole manifest.
            const auto typeName = item.value(Key(texts::KeyType), std::string(AssetTypeName(AssetType::Any)));
            const auto type = ParseAssetType(typeName);
            if (!type) {
                error = fmt::format(fmt::runtime(texts::ErrBadType), asset.location, typeName);
                return std::nullopt;
            }
            asset.type = *type;
            asset.file = item.value(Key(texts::KeyFile), std::string());
            manifest.assets.push_back(std::move(asset));
        }
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    for (const BundleInfo& bundle : manifest.bundles) {
        if (!CheckBundle(bundle, manifest.simulated, error)) {
            return std::nullopt;
        }
    }
    // FindBundle below searches the index, so it would find nothing if this came after the asset
    // checks.
    manifest.Index();
    for (const AssetInfo& asset : manifest.assets) {
        if (manifest.FindBundle(asset.bundle) == nullptr) {
            error = fmt::format(fmt::runtime(texts::ErrBadAsset), asset.location, asset.bundle);
            return std::nullopt;
        }
        if (manifest.simulated && !IsContainedRelativePath(asset.file)) {
            error = fmt::format(fmt::runtime(texts::ErrBadAssetFile), asset.location, asset.file);
            return std::nullopt;
        }
    }
    return manifest;
}

std::optional<Manifest> Manifest::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format(fmt::runtime(texts::ErrManifestRead), path);
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then reports as a JSON error.
    text << in.rdbuf();
    std::string parseError;
    auto manifest = Parse(text.str(), parseError);
    if (!manifest) {
        error = fmt::format(fmt::runtime(texts::ErrManifestParse), path, parseError);
    }
    return manifest;
}

std::string Manifest::Serialize() const {
    json root;
    root[Key(texts::KeyPackage)] = package;
    root[Key(texts::KeyVersion)] = version;
    // Written only when true, since Parse takes a missing flag as false; the asset's file below is
    // left out when empty for the same reason.
    if (simulated) {
        root[Key(texts::KeySimulated)] = true;
    }
    json bundleList = json::array();
    for (const BundleInfo& bundle : bundles) {
        bundleList.push_back({{Key(texts::KeyName), bundle.name},
                              {Key(texts::KeyFileName), bundle.fileName},
                              {Key(texts::KeyHash), bundle.hash},
                              {Key(texts::KeyCrc), bundle.crc},
                              {Key(texts::KeySize), bundle.size},
                              {Key(texts::KeyEncoded), bundle.encoded},
                              {Key(texts::KeyRaw), bundle.raw},
                              {Key(texts::KeyTags), bundle.tags}});
    }
    json assetList = json::array();
    for (const AssetInfo& asset : assets) {
        json item = {{Key(texts::KeyLocation), asset.location},
                     {Key(texts::KeyBundle), asset.bundle},
                     {Key(texts::KeyType), AssetTypeName(asset.type)}};
        if (!asset.file.empty()) {
            item[Key(texts::KeyFile)] = asset.file;
        }
        assetList.push_back(std::move(item));
    }
    root[Key(texts::KeyBundles)] = std::move(bundleList);
    root[Key(texts::KeyAssets)] = std::move(assetList);
    return root.dump(1);
}

// The maps hold positions, not pointers, so they stay right when the manifest is copied or moved.
// emplace keeps the first entry, so of two bundles with the same name the later one is never
// found.
void Manifest::Index() {
    bundleIndex.clear();
    assetIndex.clear();
    for (size_t i = 0; i < bundles.size(); ++i) {
        bundleIndex.emplace(bundles[i].name, i);
    }
    for (size_t i = 0; i < assets.size(); ++i) {
        assetIndex.emplace(assets[i].location, i);
    }
}

// The pointer leads into the bundles vector and lasts only until that vector is changed.
const BundleInfo* Manifest::FindBundle(std::string_view name) const {
    const auto it = bundleIndex.find(std::string(name));
    return it == bundleIndex.end() ? nullptr : &bundles[it->second];
}

const AssetInfo* Manifest::FindAsset(std::string_view location) const {
    const auto it = assetIndex.find(std::string(location));
    return it == assetIndex.end() ? nullptr : &assets[it->second];
}

std::string Manifest::FileName(std::string_view packageName) {
    return std::string(texts::ManifestPrefix) + std::string(packageName) +
           std::string(texts::ManifestExtension);
}

} // namespace assets
