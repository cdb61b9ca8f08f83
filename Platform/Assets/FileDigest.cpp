/*
 * Computes MD5 and CRC32 digests and checks the form of hash names. Both file digests go through
 * ReadAll, which hands the content over in chunks to update a running value, so memory use does
 * not grow with the file. A read error discards the partial digest.
 */
#include "Platform/Assets/FileDigest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace assets {
namespace {

// One mebibyte per read; a file of 2.5 MiB arrives in three chunks.
constexpr size_t ReadChunk = 1 << 20;
constexpr size_t HashNameLength = 32;

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FilePtr OpenForRead(const std::string& path) {
    // unique_ptr does not call its deleter for null, so a failed open never reaches fclose.
    return FilePtr(std::fopen(path.c_str(), "rb"), &std::fclose);
}

// Feeds the file to consume(chunk, size) in large reads; false on a read error.
template <typename Consume> bool ReadAll(const std::string& path, Consume consume) {
    FilePtr file = OpenForRead(path);
    if (!file) {
        return false;
    }
    std::vector<unsigned char> buffer(ReadChunk);
    size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
        consume(buffer.data(), got);
    }
    // fread returns 0 both at the end and on an error, and only ferror tells them apart.
    return std::ferror(file.get()) == 0;
}

} // namespace

std::optional<std::string> FileMd5(const std::string& path) {
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        return std::nullopt;
    }
    const bool read = ReadAll(
        path, [&](const unsigned char* data, size_t size) { EVP_DigestUpdate(context.get(), data, size); });
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!read || EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
        return std::nullopt;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    // The high half of each byte comes first, so 0x3F becomes "3f". The digits must stay lower
    // case, because IsHashName refuses capitals.
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(Hex[digest[i] >> 4]);
        text.push_back(Hex[digest[i] & 0xF]);
    }
    return text;
}

std::optional<uint32_t> FileCrc32(const std::string& path) {
    // This call returns zlib's start value, which is also the result for an empty file.
    uLong crc = crc32(0L, Z_NULL, 0);
    const bool read =
        ReadAll(path, [&](const unsigned char* data, size_t size) { crc = crc32_z(crc, data, size); });
    if (!read) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(crc);
}

uint32_t BytesCrc32(const void* data, size_t size) {
    const uLong start = crc32(0L, Z_NULL, 0);
    // crc32_z takes a size_t, so a large length is not narrowed as it would be by crc32.
    return static_cast<uint32_t>(crc32_z(start, static_cast<const Bytef*>(data), size));
}

// Compares plain character ranges, so the result does not depend on the locale.
bool IsHashName(std::string_view name) {
    if (name.size() != HashNameLength) {
        return false;
    }
    for (char c : name) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = c >= 'a' && c <= 'f';
        if (!digit && !letter) {
            return false;
        }
    }
    return true;
}

} // namespace assets
