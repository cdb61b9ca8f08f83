/*
 * Reads a failure count strictly, so text that is not wholly one number gives no value.
 */
#include "Scripts/Common/SDK/FailureCount.h"

#include <charconv>
#include <string_view>

namespace {
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
}

std::optional<int32_t> ParseFailureCount(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    // from_chars takes a minus sign but no plus sign.
    if (text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would be read as -5.
        if (text.empty() || text.front() == '-')
            return std::nullopt;
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Refuses trailing characters, as in "3x", and values that do not fit 32 bits.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
