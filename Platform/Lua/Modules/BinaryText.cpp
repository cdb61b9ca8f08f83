#include "Platform/Lua/Modules/BinaryText.h"

#include <array>
#include <cstdint>

namespace lua::crypt {

namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr char kPad = '=';
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeBase64Values() {
    std::array<int8_t, 256> values{};
    values.fill(kInvalid);
    for (size_t i = 0; i < kBase64Alphabet.size(); ++i) {
        values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int8_t>(i);
    }
    return values;
}

constexpr std::array<int8_t, 256> kBase64Values = MakeBase64Values();

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return kInvalid;
}

} // namespace

size_t Base64EncodedSize(size_t binarySize) {
    return (binarySize + 2) / 3 * 4;
}

void Base64Encode(std::string_view binary, char* out) {
    size_t i = 0;
    for (; i + 3 <= binary.size(); i += 3) {
        uint32_t group = static_cast<uint8_t>(binary[i]) << 16 | static_cast<uint8_t>(binary[i + 1]) << 8 |
                         static_cast<uint8_t>(binary[i + 2]);
        *out++ = kBase64Alphabet[group >> 18 & 0x3F];
        *out++ = kBase64Alphabet[group >> 12 & 0x3F];
        *out++ = kBase64Alphabet[group >> 6 & 0x3F];
        *out++ = kBase64Alphabet[group & 0x3F];
    }
    size_t rest = binary.size() - i;
    if (rest == 0) {
        return;
    }
    uint32_t group = static_cast<uint8_t>(binary[i]) << 16;
    if (rest == 2) {
        group |= static_cast<uint8_t>(binary[i + 1]) << 8;
    }
    *out++ = kBase64Alphabet[group >> 18 & 0x3F];
    *out++ = kBase64Alphabet[group >> 12 & 0x3F];
    *out++ = rest == 2 ? kBase64Alphabet[group >> 6 & 0x3F] : kPad;
    *out = kPad;
}

size_t Base64DecodedCapacity(size_t textSize) {
    return textSize / 4 * 3;
}

std::optional<size_t> Base64Decode(std::string_view text, char* out) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    size_t written = 0;
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t padding = 0;
        if (last) {
            padding = text[i + 3] == kPad ? (text[i + 2] == kPad ? 2 : 1) : 0;
        }
        uint32_t group = 0;
        for (size_t j = 0; j < 4 - padding; ++j) {
            int8_t value = kBase64Values[static_cast<unsigned char>(text[i + j])];
            if (value == kInvalid) {
                return std::nullopt;
            }
            group |= static_cast<uint32_t>(value) << (18 - 6 * j);
        }
        size_t bytes = 3 - padding;
        uint32_t unusedBits = padding == 0 ? 0 : (padding == 1 ? 0xFFu : 0xFFFFu);
        if ((group & unusedBits) != 0) {
            return std::nullopt;
        }
        for (size_t j = 0; j < bytes; ++j) {
            out[written++] = static_cast<char>(group >> (16 - 8 * j) & 0xFF);
        }
    }
    return written;
}

size_t HexEncodedSize(size_t binarySize) {
    return binarySize * 2;
}

void HexEncode(std::string_view binary, char* out) {
    for (char c : binary) {
        auto byte = static_cast<uint8_t>(c);
        *out++ = kHexDigits[byte >> 4];
        *out++ = kHexDigits[byte & 0x0F];
    }
}

size_t HexDecodedSize(size_t textSize) {
    return textSize / 2;
}

bool HexDecode(std::string_view text, char* out) {
    if (text.size() % 2 != 0) {
        return false;
    }
    for (size_t i = 0; i < text.size(); i += 2) {
        int high = HexValue(text[i]);
        int low = HexValue(text[i + 1]);
        if (high == kInvalid || low == kInvalid) {
            return false;
        }
        *out++ = static_cast<char>(high << 4 | low);
    }
    return true;
}

} // namespace lua::crypt
