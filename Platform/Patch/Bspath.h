#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <string>

namespace patch {

// What the caller allows a patch to do.
struct Limits {
    // A patch announcing a larger new file is refused before anything is written.
    std::int64_t maxNewSize = std::numeric_limits<std::int64_t>::max();
    // Checked between control entries and between blocks; a stop fails the patch and writes nothing.
    const std::atomic<bool>* stop = nullptr;
};

// Writes newfile from oldfile and a bsdiff 4 patch. Returns "" on success, else why it failed; on
// failure nothing is written at newfile.
std::string bspath(const std::string& oldfile, const std::string& newfile, const std::string& patchfile,
                   const Limits& limits = {});

} // namespace patch
