/*
 * Walks the tree below the unzip folder and gives each file or link a kind, from its link status,
 * name prefix, depth and extension. ListUnzipFolder gathers the entries, KindOf classifies each as
 * it is found, and the list is sorted last.
 */
#include "Scripts/GameLaunch/PatchManager/UnzipFolderListing.h"

#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

UnzipFileKind KindOf(const fs::path& folder, const fs::directory_entry& entry) {
    // Asked before any name test, so a link is reported as Link even when it is named like a
    // manifest or a patch.
    if (entry.is_symlink())
        return UnzipFileKind::Link;
    const fs::path& path = entry.path();
    const std::string name = path.filename().string();
    const std::string extension = path.extension().string();
    // The prefix outranks the extension: a prefixed file that ends in the patch extension is still
    // a manifest, and it counts as nested as soon as it lies in a subfolder.
    if (name.starts_with(patch_texts::kManifestPrefix))
        return path.lexically_relative(folder).parent_path().empty() ? UnzipFileKind::Manifest
                                                                     : UnzipFileKind::NestedManifest;
    if (extension == patch_texts::kSkippedExtension)
        return UnzipFileKind::Skipped;
    if (extension == patch_texts::kTempExtension)
        return UnzipFileKind::Temporary;
    if (extension == patch_texts::kPatchExtension)
        return UnzipFileKind::Patch;
    return UnzipFileKind::Content;
}

} // namespace

std::vector<UnzipFile> ListUnzipFolder(const fs::path& folder) {
    std::vector<UnzipFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // is_regular_file looks through a link to its target, so links to folders and dangling
        // links are kept only by the is_symlink test. Real folders drop out here.
        if (entry.is_symlink() || entry.is_regular_file())
            files.push_back({entry.path(), KindOf(folder, entry)});
    }
    // Directory iteration has no specified order; sorting on the generic form, with forward
    // slashes, makes the result repeatable.
    std::sort(files.begin(), files.end(), [](const UnzipFile& a, const UnzipFile& b) {
        return a.path.generic_string() < b.path.generic_string();
    });
    return files;
}
