#include "Scripts/Common/Utility/Binary/TextEncoding.h"

#include "Scripts/Common/Utility/Binary/BinaryTexts.h"
#include "Scripts/Common/Utility/Binary/Stream.h"
#include "Scripts/Config/Utf8Encoding.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void PutUnit(uint16_t unit, std::vector<uint8_t>& out) {
    out.push_back(static_cast<uint8_t>(unit));
    out.push_back(static_cast<uint8_t>(unit >> 8));
}

} // namespace

std::optional<TextEncoding> TextEncodingByName(std::string_view name) {
    if (SameName(name, binary_texts::kUtf8)) {
        return TextEncoding::Utf8;
    }
    if (SameName(name, binary_texts::kUtf16) || SameName(name, binary_texts::kUnicode)) {
        return TextEncoding::Utf16;
    }
    return std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    if (Utf8Encoding::Repair(text) != text) {
        throw StreamError(std::string(binary_texts::kBadText));
    }
    // Well-formed from here on: lead bytes give the length.
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
        }
        points.push_back(point);
        i += static_cast<size_t>(extra) + 1;
    }
    return points;
}

void EncodeCharacter(TextEncoding encoding, char32_t c, std::vector<uint8_t>& out) {
    if (!IsScalar(c)) {
        throw StreamError(fmt::format(binary_texts::kBadCharacter, static_cast<uint32_t>(c)));
    }
    if (encoding == TextEncoding::Utf16) {
        if (c < 0x10000) {
            PutUnit(static_cast<uint16_t>(c), out);
        } else {
            char32_t rest = c - 0x10000;
            PutUnit(static_cast<uint16_t>(0xD800 + (rest >> 10)), out);
            PutUnit(static_cast<uint16_t>(0xDC00 + (rest & 0x3FF)), out);
        }
        return;
    }
    std::string bytes;
    Utf8Encoding::Append(bytes, static_cast<uint32_t>(c));
    out.insert(out.end(), bytes.begin(), bytes.end());
}
