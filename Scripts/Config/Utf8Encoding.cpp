#include "Scripts/Config/Utf8Encoding.h"

namespace {

constexpr uint32_t kReplacement = 0xFFFD;
constexpr uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

// Length of the well-formed sequence starting at i, or 0 with skip set to the ill-formed
// subpart's length (the ranges of the Unicode standard's table of well-formed sequences).
size_t SequenceLength(std::string_view s, size_t i, size_t& skip) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t lead = byte(i);
    skip = 1;
    if (lead < 0x80)
        return 1;
    size_t length;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if (i + k >= s.size())
            return 0;
        uint8_t next = byte(i + k);
        uint8_t min = k == 1 ? low : 0x80;
        uint8_t max = k == 1 ? high : 0xBF;
        if (next < min || next > max)
            return 0;
        skip = k + 1;
    }
    return length;
}

} // namespace

std::vector<uint8_t> Utf8Encoding::GetPreamble() const {
    if (!emitByteOrderMark)
        return {};
    return {std::begin(kByteOrderMark), std::end(kByteOrderMark)};
}

std::vector<uint8_t> Utf8Encoding::GetBytes(std::string_view text) const {
    std::string repaired = Repair(text);
    return {repaired.begin(), repaired.end()};
}

std::string Utf8Encoding::GetString(std::span<const uint8_t> bytes) const {
    return Repair(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Utf8Encoding::Repair(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        size_t skip = 1;
        size_t length = SequenceLength(bytes, i, skip);
        if (length == 0) {
            Append(out, kReplacement);
            i += skip;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

void Utf8Encoding::Append(std::string& out, uint32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        codePoint = kReplacement;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}
