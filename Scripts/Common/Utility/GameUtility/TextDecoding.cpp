#include "Scripts/Common/Utility/GameUtility/TextDecoding.h"

#include "Scripts/Config/Utf8Encoding.h"

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> mark) {
    if (bytes.size() < mark.size())
        return false;
    size_t i = 0;
    for (uint8_t b : mark) {
        if (bytes[i++] != b)
            return false;
    }
    return true;
}

uint32_t Unit(std::span<const uint8_t> bytes, size_t at, size_t width, bool bigEndian) {
    uint32_t value = 0;
    for (size_t k = 0; k < width; ++k) {
        size_t index = bigEndian ? at + k : at + width - 1 - k;
        value = (value << 8) | bytes[index];
    }
    return value;
}

std::string DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    size_t units = bytes.size() / 2;
    for (size_t i = 0; i < units; ++i) {
        uint32_t unit = Unit(bytes, i * 2, 2, bigEndian);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            uint32_t low = Unit(bytes, (i + 1) * 2, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                Utf8Encoding::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        Utf8Encoding::Append(out, unit);
    }
    if (bytes.size() % 2 != 0)
        Utf8Encoding::Append(out, kReplacement);
    return out;
}

std::string DecodeUtf32(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
        Utf8Encoding::Append(out, Unit(bytes, i, 4, bigEndian));
    if (bytes.size() % 4 != 0)
        Utf8Encoding::Append(out, kReplacement);
    return out;
}

} // namespace

std::string TextDecoding::Decode(std::span<const uint8_t> bytes) {
    // UTF-32 LE first: its mark begins with the UTF-16 LE mark.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}))
        return DecodeUtf32(bytes.subspan(4), false);
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return DecodeUtf32(bytes.subspan(4), true);
    if (StartsWith(bytes, {0xFF, 0xFE}))
        return DecodeUtf16(bytes.subspan(2), false);
    if (StartsWith(bytes, {0xFE, 0xFF}))
        return DecodeUtf16(bytes.subspan(2), true);
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
        bytes = bytes.subspan(3);
    return Utf8Encoding::Repair(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::string> TextDecoding::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}
