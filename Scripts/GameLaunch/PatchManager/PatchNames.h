#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Checks of names that come from outside (version file, archive) before they become paths.
namespace patch_names {

// One path component: not empty, not "." or "..", no separator or control character.
bool IsSafeFileName(std::string_view name);
// "old_new" of a patch file name without its extension, both halves hash names; else none.
std::optional<std::pair<std::string, std::string>> SplitPatchName(std::string_view stem);
// A manifest file name: one component that starts with the manifest prefix.
bool IsManifestName(std::string_view name);

} // namespace patch_names
