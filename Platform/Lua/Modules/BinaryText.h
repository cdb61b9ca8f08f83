#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Base64 (RFC 4648, standard alphabet, padded) and hex text forms of binary data. The functions write
// into caller-owned memory and never allocate, so the Lua module can write straight into Lua buffers.
namespace lua::crypt {

size_t Base64EncodedSize(size_t binarySize);
void Base64Encode(std::string_view binary, char* out);

// Upper bound of the decoded size; the exact size is what Base64Decode returns.
size_t Base64DecodedCapacity(size_t textSize);
// Strict: the length must be a multiple of 4, padding only at the end, no other characters, and
// the unused bits of the last group must be zero (one canonical text per value). Empty when invalid.
std::optional<size_t> Base64Decode(std::string_view text, char* out);

size_t HexEncodedSize(size_t binarySize);
// Lower-case digits.
void HexEncode(std::string_view binary, char* out);

size_t HexDecodedSize(size_t textSize);
// Either case; an odd length or a non-hex character is invalid. False when invalid.
bool HexDecode(std::string_view text, char* out);

} // namespace lua::crypt
