#pragma once

#include <string>

namespace patch {

// Writes newfile from oldfile and a bsdiff 4 patch. Returns "" on success, else why it failed; on
// failure nothing is written at newfile.
std::string bspath(const std::string& oldfile, const std::string& newfile, const std::string& patchfile);

} // namespace patch
