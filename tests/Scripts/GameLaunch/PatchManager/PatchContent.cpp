/*
 * Writes the sources of two package versions to disk, builds both, and packs the difference into
 * the zip that a patch update consumes. The constructor does this in a fixed order: texts first,
 * then the two builds, then the archive, which reads both manifests and both output folders. While
 * packing, it also records the cache files a finished update should leave, so a test can compare
 * them with a Snapshot of the sandbox. The free functions are small helpers for file access,
 * digests, hand-made manifests and the version list.
 */
#include "tests/Scripts/GameLaunch/PatchManager/PatchContent.h"

#include "Platform/Assets/CacheInfo.h"
#include "Platform/Assets/FileDigest.h"
#include "Scripts/Common/Utility/ZipUtil.h"
#include "Scripts/Config/GameDefine.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "tools/ContentBuilder/ContentBuilder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace patchtest {
namespace {

// This is a fmt template, so the JSON's own braces are doubled and {0} is the one placeholder:
// formatted with 2.0.0, the line reads "version": "2.0.0". A single brace added here would be
// taken as a format field.
constexpr const char* kRecipe = R"({{
  "package": "DefaultPackage",
  "version": "{0}",
  "groups": [
    {{"name": "code", "folder": "Code", "pack": "file", "type": "text", "encoded": false}},
    {{"name": "media", "folder": "Media", "raw": true, "builtin": false}}
  ]
}})";

// Picks from the eight words by the remainder of a random number. Words are 5 or 6 characters with
// their trailing space, so 3000 of them give 15000 to 18000 bytes.
std::string Words(std::mt19937& random, size_t count) {
    static const char* words[] = {"alpha ", "beta ",  "gamma ", "delta ",
                                  "march ", "tower ", "gold ",  "army "};
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += words[random() % 8];
    return text;
}

// Keeps the low byte of each draw, so zero bytes and line breaks can occur; such content must be
// handled as binary.
std::string RandomBytes(std::mt19937& random, size_t count) {
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// The command goes through a shell, and the single quotes keep a path with spaces together as one
// argument.
std::string Quote(const fs::path& path) {
    return "'" + path.string() + "'";
}

} // namespace

// EVP_Digest sets length to 16 for MD5, which gives 32 lower-case digits. The width of two keeps
// leading zeros: byte 10 becomes "0a", not "a".
std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// Stores the magnitude with the lowest byte first and the sign in the top bit of the last byte,
// which differs from two's complement. For -258 the magnitude is 0x102, so the bytes are 02 01 00
// 00 00 00 00 80.
std::string BsdiffNumber(int64_t value) {
    uint64_t magnitude = static_cast<uint64_t>(value < 0 ? -value : value);
    std::string bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>((magnitude >> (8 * i)) & 0xff);
    if (value < 0)
        bytes[7] = static_cast<char>(bytes[7] | 0x80);
    return bytes;
}

std::string ManifestFileName() {
    return assets::Manifest::FileName(kPackage);
}

// Size and CRC32 are computed from the content, but the hash is taken from the file name, so the
// caller must name the file after its digest.
assets::Manifest ManifestOf(const std::string& version, const std::vector<ListedFile>& files) {
    assets::Manifest manifest;
    manifest.package = kPackage;
    manifest.version = version;
    for (const ListedFile& file : files) {
        assets::BundleInfo bundle;
        bundle.fileName = file.fileName;
        // Takes everything before the first dot: "ab12.bundle" gives "ab12". A name without a dot
        // is used whole, because find then returns npos.
        bundle.hash = file.fileName.substr(0, file.fileName.find('.'));
        bundle.name = bundle.hash;
        bundle.raw = !file.fileName.ends_with(patch_texts::kBundleExtension);
        bundle.crc = assets::BytesCrc32(file.content.data(), file.content.size());
        bundle.size = file.content.size();
        manifest.bundles.push_back(bundle);
    }
    // Index runs after the last bundle has been added, so it sees the complete list.
    manifest.Index();
    return manifest;
}

// A file that can't be opened yields an empty string, the same result as an empty file; check
// existence separately where that matters.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// The keys use forward slashes relative to the folder, the same form as the keys of the expected
// cache, so the two maps can be compared directly.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // The directory iterator would throw on a missing folder; a folder that was never created
    // counts as empty instead.
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).generic_string()] = ReadFile(entry.path());
    return files;
}

bool Bsdiff(const fs::path& oldFile, const fs::path& newFile, const fs::path& patchFile) {
    // The command succeeds only with exit status 0, so a missing bsdiff program also gives false.
    const std::string command =
        "/usr/bin/bsdiff " + Quote(oldFile) + " " + Quote(newFile) + " " + Quote(patchFile);
    return std::system(command.c_str()) == 0;
}

std::string VersionFile(const std::string& appId, const std::string& appVersion, const std::string& res,
                        const std::string& latestRes) {
    nlohmann::json entry = {{"bundleId", appId},
                            {"version", appVersion},
                            {"res", res},
                            {"latestRes", latestRes},
                            {"appUrl", "https://store.example/app"},
                            {"rv", appVersion},
                            {"server", 3},
                            {"loginType", 1},
                            {"sr", 1},
                            {"gf", 0}};
    // A decoy for another app with a much higher version. It is listed first, so a reader that
    // takes the first or the highest entry instead of matching bundleId gets the wrong one.
    nlohmann::json other = entry;
    other["bundleId"] = "com.other.app";
    other["version"] = "99.0.0";
    return nlohmann::json{{"versions", {other, entry}}}.dump(2);
}

// The root folder must outlive this object's use, since the paths it hands out point into that
// folder and nothing is kept open.
PatchContent::PatchContent(const fs::path& root, const ContentOptions& options) : root(root) {
    // The fixed seed makes the content the same on every run. The draws are taken in sequence, so
    // adding one shifts all the content generated after it.
    std::mt19937 random(7);
    std::map<std::string, std::string> oldFiles;
    std::map<std::string, std::string> newFiles;
    for (int i = 0; i < options.changedFiles; ++i) {
        const std::string name = fmt::format("Code/page{}.txt", i);
        oldFiles[name] = Words(random, 3000);
        std::string changed = oldFiles[name];
        // Six characters in the middle become seven ("new000 " for file 0), and the appendix adds
        // eight more, so a text of 16000 bytes grows to 16009. The patch thus has to cope with a
        // change, shifted bytes and a longer end.
        changed.replace(changed.size() / 2, 6, fmt::format("new{:03} ", i));
        newFiles[name] = changed + "appendix";
    }
    // These names cover the other cases of BuildArchive: keep.txt is the same in both versions,
    // fresh.txt has no old counterpart, and intro.bin changes as a raw file.
    oldFiles["Code/keep.txt"] = newFiles["Code/keep.txt"] = "unchanged text";
    newFiles["Code/fresh.txt"] = "a bundle that only the new version has";
    oldFiles["Media/intro.bin"] = RandomBytes(random, 1024);
    newFiles["Media/intro.bin"] = RandomBytes(random, options.rawBytes);
    // The key is the name without folder and extension: "Code/page0.txt" is found as "page0".
    // Stems must therefore be unique across the folders, or a later file replaces an earlier one.
    for (const auto& [name, text] : newFiles)
        newTexts[fs::path(name).stem().string()] = text;
    BuildVersion("v1", kOldVersion, oldFiles, oldManifest);
    BuildVersion("v2", kNewVersion, newFiles, newManifest);
    // Needs both builds finished, because it compares their manifests and reads bundles from both
    // output folders.
    BuildArchive();
}

// ASSERT_TRUE needs a function that returns void, so the manifest is handed back through a
// parameter. If the build fails, that parameter is left untouched.
void PatchContent::BuildVersion(const std::string& name, const std::string& version,
                                const std::map<std::string, std::string>& files, assets::Manifest& manifest) {
    const fs::path source = root / (name + "-source");
    WriteFile(source / "package.json", fmt::format(fmt::runtime(kRecipe), version));
    for (const auto& [file, text] : files)
        WriteFile(source / file, text);
    std::string error;
    auto built =
        contentbuilder::BuildPackage({source.string(), (root / name).string(), std::string()}, error);
    ASSERT_TRUE(built) << error;
    manifest = std::move(*built);
}

std::string PatchContent::ArchiveName() const {
    return fmt::format(fmt::runtime(patch_texts::kPatchNameFormat), kOldVersion, kNewVersion);
}

fs::path PatchContent::ArchivePath() const {
    return HostRoot() / "res" / std::string(GameDefine::PlatformFolderOther) / kNewVersion / ArchiveName();
}

// Chooses what goes into the archive for each new bundle: nothing if the hash is unchanged, a
// patch if an old non-raw bundle exists, otherwise the whole file.
void PatchContent::BuildArchive() {
    const fs::path staging = root / "staging";
    const fs::path remote = root / "v2" / "Remote";
    const fs::path oldBuiltin = Builtin() / kPackage;
    fs::create_directories(staging);
    for (const assets::BundleInfo& bundle : newManifest.bundles) {
        // Bundles are matched by name, as the hash changes with the content; null means the bundle
        // is new in this version.
        const assets::BundleInfo* old = oldManifest.FindBundle(bundle.name);
        if (old && old->hash == bundle.hash)
            continue;
        const fs::path newFile = remote / bundle.fileName;
        if (old && !bundle.raw) {
            // The patch name joins both hashes, old first: aa and bb give "aa_bb" plus the patch
            // extension.
            ASSERT_TRUE(Bsdiff(
                oldBuiltin / old->fileName, newFile,
                staging / (old->hash + "_" + bundle.hash + std::string(patch_texts::kPatchExtension))));
        } else {
            fs::copy_file(newFile, staging / bundle.fileName);
        }
        const std::string cacheRoot = bundle.raw ? std::string(assets::texts::RawCacheFolder)
                                                 : std::string(assets::texts::BundleCacheFolder);
        // Cache folders are grouped by the first two characters of the hash: "ab12" lies in
        // "ab/ab12/" below the cache root.
        const std::string folder = cacheRoot + "/" + bundle.hash.substr(0, 2) + "/" + bundle.hash + "/";
        // The expected bytes come from the built file and not from the patch, so a wrong merge
        // shows up as a difference. Raw files keep their extension in the cache, other bundles
        // have none.
        expected[folder + std::string(assets::texts::CacheDataFileName) +
                 (bundle.raw ? bundle.Extension() : "")] = ReadFile(newFile);
        // The info file holds the CRC and then the size, each on its own line and ending in a line
        // break.
        expected[folder + std::string(assets::texts::CacheInfoFileName)] =
            fmt::format("{}\n{}\n", bundle.crc, bundle.size);
    }
    const std::string manifestName = assets::Manifest::FileName(kPackage);
    fs::copy_file(remote / manifestName, staging / manifestName);
    expected[std::string(assets::texts::ManifestFolder) + "/" + manifestName] =
        ReadFile(remote / manifestName);
    fs::create_directories(ArchivePath().parent_path());
    ZipUtil::CompressFolderOrFile(staging.string(), ArchivePath().string());
}

// An unknown location gives an empty string, and the lookup adds no entry to the map.
std::string PatchContent::NewText(const std::string& location) const {
    auto found = newTexts.find(location);
    return found == newTexts.end() ? std::string() : found->second;
}

std::vector<std::string> PatchContent::Locations() const {
    std::vector<std::string> locations;
    for (const assets::AssetInfo& asset : newManifest.assets)
        locations.push_back(asset.location);
    return locations;
}

void PatchContent::WriteVersionFile(const std::string& text) const {
    WriteFile(HostRoot() / "version" / "version.json", text);
}

} // namespace patchtest
