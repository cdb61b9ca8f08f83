#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Hashes, HMAC and random bytes through OpenSSL. Results go into caller-owned memory; nothing here
// allocates outside OpenSSL, so the Lua module can call it between Lua API calls.
namespace lua::crypt {

enum class DigestKind { Md5, Sha1, Sha256 };

// Large enough for every digest here.
inline constexpr size_t kMaxDigestSize = 64;

// The digest's size in bytes, or empty when OpenSSL failed.
std::optional<size_t> Digest(DigestKind kind, std::string_view data, unsigned char (&out)[kMaxDigestSize]);
std::optional<size_t> HmacSha256(std::string_view key, std::string_view data,
                                 unsigned char (&out)[kMaxDigestSize]);
// From OpenSSL's CSPRNG; false when it could not deliver.
bool RandomBytes(unsigned char* out, size_t count);

} // namespace lua::crypt
