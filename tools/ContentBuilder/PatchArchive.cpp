/*
 * Collects what changed between two built versions in a staging folder and compresses that folder
 * into one archive under the CDN folder. BuildPatchArchive loads both versions and creates the
 * work folder, then a single-use builder checks the names asked for as diffs, ships each bundle of
 * the new manifest, adds the manifest and packs. The steps share one error string, and the first
 * failure ends the run with that reason.
 */
#include "tools/ContentBuilder/PatchArchive.h"

#include "Scripts/Common/Utility/ZipUtil.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "tools/ContentBuilder/BinaryDiff.h"
#include "tools/ContentBuilder/BuilderTexts.h"
#include "tools/ContentBuilder/BuiltVersion.h"
#include "tools/ContentBuilder/TempFolder.h"

#include <fmt/format.h>

#include <algorithm>

namespace contentbuilder {
namespace fs = std::filesystem;

namespace {

// Keeps references to the options, the versions and the error string, so all three must outlive
// it. BuildPatchArchive uses it as a temporary within one expression.
class ArchiveBuilder {
public:
    ArchiveBuilder(const PatchOptions& options, const VersionPair& versions, const fs::path& work,
                   std::string& error)
        : options(options), versions(versions), work(work), staging(work / texts::StagingName), error(error) {
    }

    std::optional<PatchArchive> Run() {
        // Checked before anything is staged, so a mistyped bundle name costs no copying or
        // diffing.
        if (!CheckDiffNames()) {
            return std::nullopt;
        }
        std::error_code ec;
        fs::create_directories(staging, ec);
        for (const assets::BundleInfo& bundle : versions.newVersion.manifest.bundles) {
            if (!Ship(bundle)) {
                return std::nullopt;
            }
        }
        const fs::path manifest = versions.newVersion.ManifestFile();
        if (!Copy(manifest)) {
            return std::nullopt;
        }
        archive.contents.push_back(fmt::format(fmt::runtime(texts::ShippedManifest),
                                               versions.newVersion.manifest.version,
                                               manifest.filename().string()));
        return Pack();
    }

private:
    // Refuses a name the new manifest lacks, and a raw bundle, with a different text for each.
    bool CheckDiffNames() {
        for (const std::string& name : options.diffBundles) {
            const assets::BundleInfo* bundle = versions.newVersion.manifest.FindBundle(name);
            if (bundle == nullptr || bundle->raw) {
                error = fmt::format(fmt::runtime(bundle ? texts::ErrRawDiff : texts::ErrNoBundle), name);
                return false;
            }
        }
        return true;
    }

    bool Wanted(const std::string& name) const {
        return std::find(options.diffBundles.begin(), options.diffBundles.end(), name) !=
               options.diffBundles.end();
    }

    // Has three outcomes: an unchanged hash ships nothing, a changed bundle goes whole, or it goes
    // as a diff against the old file. Bundles found only in the old manifest are not visited.
    bool Ship(const assets::BundleInfo& bundle) {
        const assets::BundleInfo* old = versions.oldVersion.manifest.FindBundle(bundle.name);
        if (old != nullptr && old->hash == bundle.hash) {
            return true;
        }
        const auto newFile = versions.newVersion.CheckedFile(bundle, error);
        if (!newFile) {
            return false;
        }
        // Only the old side needs the raw test here: CheckDiffNames has already refused wanted
        // names that are raw in the new version.
        if (old == nullptr || old->raw || !Wanted(bundle.name)) {
            archive.contents.push_back(
                fmt::format(fmt::runtime(texts::ShippedWhole), bundle.name, bundle.fileName));
            return Copy(*newFile);
        }
        const auto oldFile = versions.oldVersion.CheckedFile(*old, error);
        if (!oldFile) {
            return false;
        }
        // The diff's name joins both hashes, old first, so it tells which file it applies to and
        // which one it yields.
        const std::string name = old->hash + patch_texts::kPatchNameSeparator + bundle.hash +
                                 std::string(patch_texts::kPatchExtension);
        archive.contents.push_back(fmt::format(fmt::runtime(texts::ShippedDiff), bundle.name, name));
        return WriteBinaryDiff(*oldFile, *newFile, bundle.hash, staging / name, work, error);
    }

    bool Copy(const fs::path& file) {
        std::error_code ec;
        fs::copy_file(file, staging / file.filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = fmt::format(fmt::runtime(texts::ErrWrite), (staging / file.filename()).string());
        }
        return !ec;
    }

    std::optional<PatchArchive> Pack() {
        const std::string name = fmt::format(fmt::runtime(patch_texts::kPatchNameFormat),
                                             versions.oldVersion.manifest.version, versions.target);
        const fs::path folder = fs::path(options.cdnFolder) / options.platformFolder / versions.target;
        std::error_code ec;
        fs::create_directories(folder, ec);
        archive.path = folder / name;
        try {
            ZipUtil::CompressFolderOrFile(staging.string(), archive.path.string());
        } catch (const ZipError& failure) {
            error = fmt::format(fmt::runtime(texts::ErrArchive), failure.what());
            return std::nullopt;
        }
        // The move is explicit because archive is a member, which a plain return would copy. It
        // leaves the builder spent, so Run is good for one call.
        return std::move(archive);
    }

    const PatchOptions& options;
    const VersionPair& versions;
    fs::path work;
    // Only this subfolder of work is compressed, so anything else in work stays out of the
    // archive.
    fs::path staging;
    std::string& error;
    PatchArchive archive;
};

} // namespace

std::optional<PatchArchive> BuildPatchArchive(const PatchOptions& options, std::string& error) {
    const auto versions = LoadVersionPair(options.oldFolder, options.newFolder, error);
    // Declared outside the builder's expression so that the folder object lives until Run has
    // packed the staged files.
    TempFolder work;
    if (!versions || !work.Create(error)) {
        return std::nullopt;
    }
    return ArchiveBuilder(options, *versions, work.Path(), error).Run();
}

} // namespace contentbuilder
