#pragma once

#include <cstdint>
#include <filesystem>

namespace benchsupport {

// `size` pseudo-random bytes from `seed`, written in 1 MiB blocks; creates the parent folders.
void WriteRandomFile(const std::filesystem::path& path, uint64_t size, uint64_t seed);
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace benchsupport
