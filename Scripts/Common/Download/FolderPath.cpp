/*
 * Joins a relative path to a folder after refusing forms that would leave it; no disk access is
 * involved, so links are not resolved.
 */
#include "Scripts/Common/Download/FolderPath.h"

std::optional<std::filesystem::path> ResolveInsideFolder(const std::filesystem::path& folder,
                                                         std::string_view relative) {
    const std::filesystem::path given(relative);
    if (given.empty() || given.has_root_name() || given.has_root_directory()) {
        return std::nullopt;
    }
    const std::filesystem::path normal = given.lexically_normal();
    // Normalising comes first: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is
    // refused, and "a/" is refused for having no file name.
    if (!normal.has_filename() || normal == "." || *normal.begin() == "..") {
        return std::nullopt;
    }
    return folder / normal;
}
