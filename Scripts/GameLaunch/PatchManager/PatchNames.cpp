/*
 * Decides by pure string checks, without touching the disk, whether a name may be used as a file
 * name, a patch name or a manifest name.
 */
#include "Scripts/GameLaunch/PatchManager/PatchNames.h"

#include "Platform/Assets/FileDigest.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"

namespace patch_names {

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // The cast keeps UTF-8 names valid: where char is signed, bytes from 0x80 up are negative and
    // would count as control characters.
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

std::optional<std::pair<std::string, std::string>> SplitPatchName(std::string_view stem) {
    const size_t separator = stem.find(patch_texts::kPatchNameSeparator);
    if (separator == std::string_view::npos)
        return std::nullopt;
    const std::string_view oldName = stem.substr(0, separator);
    const std::string_view newName = stem.substr(separator + 1);
    if (!assets::IsHashName(oldName) || !assets::IsHashName(newName))
        return std::nullopt;
    return std::make_pair(std::string(oldName), std::string(newName));
}

bool IsManifestName(std::string_view name) {
    // The size test refuses a name that is only the prefix.
    return IsSafeFileName(name) && name.size() > patch_texts::kManifestPrefix.size() &&
           name.starts_with(patch_texts::kManifestPrefix);
}

} // namespace patch_names
