#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A UTF-8 text encoding. It never fails: every invalid byte sequence becomes U+FFFD (one per
// maximal ill-formed subpart), in both directions.
class Utf8Encoding {
public:
    explicit Utf8Encoding(bool emitByteOrderMark) : emitByteOrderMark(emitByteOrderMark) {}

    // The byte-order mark written before the text; empty when the encoding writes none.
    std::vector<uint8_t> GetPreamble() const;
    std::vector<uint8_t> GetBytes(std::string_view text) const;
    std::string GetString(std::span<const uint8_t> bytes) const;

    // The text with every invalid sequence replaced.
    static std::string Repair(std::string_view bytes);
    // Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF become U+FFFD.
    static void Append(std::string& out, uint32_t codePoint);

private:
    bool emitByteOrderMark;
};
