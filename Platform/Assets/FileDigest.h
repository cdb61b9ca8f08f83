#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace assets {

// MD5 of a file's bytes as 32 lower-case hexadecimal digits; none when the file cannot be read.
std::optional<std::string> FileMd5(const std::string& path);
// CRC32 (zlib's polynomial) of a file's bytes; none when the file cannot be read.
std::optional<uint32_t> FileCrc32(const std::string& path);
uint32_t BytesCrc32(const void* data, size_t size);

// A name that may become a cache path: exactly 32 lower-case hexadecimal digits.
bool IsHashName(std::string_view name);

} // namespace assets
