/*
 * Converts dotted versions between text and an array of four numbers in which -1 marks a part not
 * given. Parse fills the array from the left, so ToString can stop at the first negative part.
 */
#include "Scripts/GameLaunch/PatchManager/DottedVersion.h"

#include <charconv>
#include <limits>

namespace {

constexpr size_t kMinParts = 2;
constexpr size_t kMaxParts = 4;

} // namespace

// "1.2.3" becomes 1, 2, 3, -1. Leading zeros are accepted and lost, so "1.02" prints as "1.2".
std::optional<DottedVersion> DottedVersion::Parse(std::string_view text) {
    DottedVersion version;
    size_t count = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // The count is tested before the write below, so a fifth part cannot run past the array.
        // Empty parts reject "1..2" and "1.", and the digit test rejects signs.
        if (count == kMaxParts || part.empty() ||
            part.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A number too large for int, such as 2147483648, is reported by from_chars as an error.
        if (error != std::errc() || end != part.data() + part.size() ||
            value > std::numeric_limits<int>::max())
            return std::nullopt;
        version.parts[count++] = value;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (count < kMinParts)
        return std::nullopt;
    return version;
}

std::string DottedVersion::ToString() const {
    std::string text;
    for (int part : parts) {
        if (part < 0)
            break;
        if (!text.empty())
            text += '.';
        text += std::to_string(part);
    }
    return text;
}
