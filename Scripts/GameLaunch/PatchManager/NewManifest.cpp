/*
 * Checks the manifests of an unpacked patch against its files and against the version to be
 * reached. CheckAgainstFiles compares listed content files with their entries, while CheckTarget
 * settles whether the package's manifest has the target version. Both report the first problem as
 * text and an empty string for none. Load and FileSize give access to the manifest's data.
 */
#include "Scripts/GameLaunch/PatchManager/NewManifest.h"

#include "Platform/Assets/FileDigest.h"
#include "Scripts/GameLaunch/PatchManager/DottedVersion.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"

#include <fmt/format.h>

#include <filesystem>
#include <unordered_map>

namespace fs = std::filesystem;

namespace new_manifest {
namespace {

fs::path ManifestPath(const PatchFolders& folders) {
    return fs::path(folders.unzipFolder) / folders.manifestFileName;
}

// "" when the file agrees with the manifest's entry for it.
std::string Disagreement(const assets::BundleInfo& entry, const fs::path& file) {
    // The entry's hash is compared with the file name without its extension; the content itself is
    // tested by size and CRC32. The CRC comes last because it has to read the file, which a wrong
    // name or size makes needless.
    if (entry.hash != file.stem().string())
        return std::string(patch_texts::kWhatHash);
    std::error_code failure;
    const auto size = fs::file_size(file, failure);
    // With the error code, a file whose size cannot be read counts as a size mismatch instead of
    // throwing.
    if (failure || size != entry.size)
        return std::string(patch_texts::kWhatSize);
    const auto crc = assets::FileCrc32(file.string());
    if (!crc || *crc != entry.crc)
        return std::string(patch_texts::kWhatCrc);
    return {};
}

} // namespace

std::optional<assets::Manifest> Load(const PatchFolders& folders) {
    std::string ignored;
    // symlink_status does not follow links, so a symbolic link in the manifest's place counts as
    // no manifest.
    if (!fs::is_regular_file(fs::symlink_status(ManifestPath(folders))))
        return std::nullopt;
    return assets::Manifest::Load(ManifestPath(folders).string(), ignored);
}

std::string CheckAgainstFiles(const std::vector<UnzipFile>& files) {
    for (const UnzipFile& manifestFile : files) {
        if (manifestFile.kind != UnzipFileKind::Manifest)
            continue;
        std::string error;
        auto manifest = assets::Manifest::Load(manifestFile.path.string(), error);
        if (!manifest)
            return fmt::format(fmt::runtime(patch_texts::kErrBadManifest), manifestFile.path.string(), error);
        // The pointers lead into manifest->bundles, which must not change while the map is in use.
        // If a file name is listed twice, emplace keeps the first entry.
        std::unordered_map<std::string, const assets::BundleInfo*> byFileName;
        for (const assets::BundleInfo& bundle : manifest->bundles)
            byFileName.emplace(bundle.fileName, &bundle);
        for (const UnzipFile& file : files) {
            if (file.kind != UnzipFileKind::Content)
                continue;
            const auto entry = byFileName.find(file.path.filename().string());
            // Content files that this manifest does not list are passed over, not reported.
            if (entry == byFileName.end())
                continue;
            const std::string what = Disagreement(*entry->second, file.path);
            if (!what.empty())
                return fmt::format(fmt::runtime(patch_texts::kErrManifestDisagrees),
                                   manifestFile.path.string(), file.path.string(), what);
        }
    }
    return {};
}

std::string CheckTarget(const PatchFolders& folders, const std::string& targetVersion) {
    fs::path path = ManifestPath(folders);
    const bool inArchive = fs::is_regular_file(fs::symlink_status(path));
    // A resumed move that had moved everything finds the target manifest active already.
    if (!inArchive)
        path = fs::path(folders.manifestFolder) / folders.manifestFileName;
    const auto target = DottedVersion::Parse(targetVersion);
    const std::string missing =
        fmt::format(fmt::runtime(patch_texts::kErrNoTargetManifest), folders.manifestFileName, targetVersion);
    if (!fs::is_regular_file(fs::symlink_status(path)))
        return missing;
    std::string error;
    auto manifest = assets::Manifest::Load(path.string(), error);
    // A manifest from the archive gets a precise message. For the active one, a parse failure or
    // another version just means that the target manifest is missing.
    if (!manifest)
        return inArchive ? fmt::format(fmt::runtime(patch_texts::kErrBadManifest), path.string(), error)
                         : missing;
    const auto version = DottedVersion::Parse(manifest->version);
    // The parsed numbers are compared, not the texts: "1.02.0" equals "1.2.0", but "1.2" does not.
    // A target version that does not parse fails here too.
    if (!target || !version || *version != *target)
        return inArchive ? fmt::format(fmt::runtime(patch_texts::kErrWrongManifestVersion),
                                       folders.manifestFileName, manifest->version, targetVersion)
                         : missing;
    return {};
}

// Searches the bundles in order, and the first entry with exactly this name decides.
std::optional<uint64_t> FileSize(const assets::Manifest& manifest, std::string_view fileName) {
    for (const assets::BundleInfo& bundle : manifest.bundles)
        if (bundle.fileName == fileName)
            return bundle.size;
    return std::nullopt;
}

} // namespace new_manifest
