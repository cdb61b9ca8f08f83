#include "Platform/Lua/Modules/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

namespace lua::crypt {

namespace {

constexpr const char* kHmac = "HMAC";
constexpr const char* kSha256Name = "SHA256";

const EVP_MD* Algorithm(DigestKind kind) {
    switch (kind) {
    case DigestKind::Md5:
        return EVP_md5();
    case DigestKind::Sha1:
        return EVP_sha1();
    case DigestKind::Sha256:
        return EVP_sha256();
    }
    return nullptr;
}

} // namespace

std::optional<size_t> Digest(DigestKind kind, std::string_view data, unsigned char (&out)[kMaxDigestSize]) {
    static_assert(kMaxDigestSize >= EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out, &size, Algorithm(kind), nullptr) != 1) {
        return std::nullopt;
    }
    return size;
}

std::optional<size_t> HmacSha256(std::string_view key, std::string_view data,
                                 unsigned char (&out)[kMaxDigestSize]) {
    // A null key means "no key" to OpenSSL; an empty key is still a key.
    static constexpr char kNoBytes = 0;
    const void* keyBytes = key.empty() ? &kNoBytes : key.data();
    size_t size = 0;
    if (EVP_Q_mac(nullptr, kHmac, nullptr, kSha256Name, nullptr, keyBytes, key.size(),
                  reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, kMaxDigestSize,
                  &size) == nullptr) {
        return std::nullopt;
    }
    return size;
}

bool RandomBytes(unsigned char* out, size_t count) {
    return count <= INT_MAX && RAND_bytes(out, static_cast<int>(count)) == 1;
}

} // namespace lua::crypt
