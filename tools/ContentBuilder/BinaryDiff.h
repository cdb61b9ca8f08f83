#pragma once

#include <filesystem>
#include <string>

namespace contentbuilder {

// Writes a bsdiff 4 patch from oldFile to newFile with Debian's bsdiff, then applies it with the
// client's own patch reader in workFolder and keeps it only when that rebuilds a file of the MD5
// newHash. False, with the reason, when either fails; no patch file is left then.
bool WriteBinaryDiff(const std::filesystem::path& oldFile, const std::filesystem::path& newFile,
                     const std::string& newHash, const std::filesystem::path& patchFile,
                     const std::filesystem::path& workFolder, std::string& error);

} // namespace contentbuilder
