/*
 * Reads the output folders of earlier builds back and decides whether two of them can form an
 * update. LoadBuiltVersion accepts a folder only when its Remote part holds exactly one manifest
 * under the name its package calls for. LoadVersionPair loads two such folders and then compares
 * package and version order. Bundle files are not touched while loading; CheckedFile compares one
 * with its manifest entry when a caller asks for it. Each failure ends in an empty optional with
 * the reason in the error string.
 */
#include "tools/ContentBuilder/BuiltVersion.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/FileDigest.h"
#include "Scripts/GameLaunch/PatchManager/DottedVersion.h"
#include "tools/ContentBuilder/BuilderTexts.h"

#include <fmt/format.h>

#include <vector>

namespace contentbuilder {
namespace fs = std::filesystem;

namespace {

bool IsManifestFile(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code ec;
    return entry.is_regular_file(ec) && name.starts_with(assets::texts::ManifestPrefix) &&
           name.ends_with(assets::texts::ManifestExtension);
}

// Names the version key in the message, since the text comes from a manifest and not from the
// command line.
std::optional<DottedVersion> ParseVersion(const std::string& text, std::string& error) {
    auto version = DottedVersion::Parse(text);
    if (!version) {
        error = fmt::format(fmt::runtime(texts::ErrNotDotted), assets::texts::KeyVersion, text);
    }
    return version;
}

} // namespace

fs::path BuiltVersion::ManifestFile() const {
    return remote / assets::Manifest::FileName(manifest.package);
}

std::optional<fs::path> BuiltVersion::CheckedFile(const assets::BundleInfo& bundle,
                                                  std::string& error) const {
    const fs::path path = FileOf(bundle);
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    // The error code is tested first because size means nothing after a failure, and the MD5 last
    // because it has to read the whole file.
    if (ec || size != bundle.size || assets::FileMd5(path.string()) != bundle.hash) {
        error = fmt::format(fmt::runtime(texts::ErrFileDiffers), path.string());
        return std::nullopt;
    }
    return path;
}

std::optional<BuiltVersion> LoadBuiltVersion(const std::string& outputFolder, std::string& error) {
    const fs::path remote = fs::path(outputFolder) / texts::RemoteFolder;
    std::error_code ec;
    std::vector<fs::path> manifests;
    // If the folder cannot be opened, the iterator starts at its end and sets ec, so the loop body
    // is skipped and the check below reports the folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(remote, ec)) {
        if (IsManifestFile(entry)) {
            manifests.push_back(entry.path());
        }
    }
    if (ec) {
        error = fmt::format(fmt::runtime(texts::ErrRead), remote.string());
        return std::nullopt;
    }
    // Zero means the folder is not a finished build; two or more would leave it open which package
    // is meant.
    if (manifests.size() != 1) {
        error = fmt::format(fmt::runtime(texts::ErrManifestCount), remote.string(), manifests.size());
        return std::nullopt;
    }
    auto manifest = assets::Manifest::Load(manifests.front().string(), error);
    if (!manifest) {
        return std::nullopt;
    }
    BuiltVersion built{remote, std::move(*manifest)};
    // ManifestFile builds the path from the package inside the manifest, so a manifest that was
    // renamed or copied from another package is refused here.
    if (built.ManifestFile() != manifests.front()) {
        error = fmt::format(fmt::runtime(texts::ErrManifestName), manifests.front().string(),
                            built.manifest.package);
        return std::nullopt;
    }
    return built;
}

std::optional<VersionPair> LoadVersionPair(const std::string& oldFolder, const std::string& newFolder,
                                           std::string& error) {
    auto oldVersion = LoadBuiltVersion(oldFolder, error);
    // The new folder is loaded only after the old one succeeded, so error keeps the first reason.
    auto newVersion = oldVersion ? LoadBuiltVersion(newFolder, error) : std::nullopt;
    if (!newVersion) {
        return std::nullopt;
    }
    if (oldVersion->manifest.package != newVersion->manifest.package) {
        error = fmt::format(fmt::runtime(texts::ErrPackages), oldVersion->manifest.package,
                            newVersion->manifest.package);
        return std::nullopt;
    }
    const auto from = ParseVersion(oldVersion->manifest.version, error);
    const auto to = from ? ParseVersion(newVersion->manifest.version, error) : std::nullopt;
    if (!to) {
        return std::nullopt;
    }
    // Compared as parsed versions, not as text: as text, 1.10 would sort before 1.9. Equal
    // versions are refused too.
    if (!(*from < *to)) {
        error = fmt::format(fmt::runtime(texts::ErrNotNewer), newVersion->manifest.version,
                            oldVersion->manifest.version);
        return std::nullopt;
    }
    // The target is written from the parsed version, not copied from the manifest's text.
    return VersionPair{std::move(*oldVersion), std::move(*newVersion), to->ToString()};
}

} // namespace contentbuilder
