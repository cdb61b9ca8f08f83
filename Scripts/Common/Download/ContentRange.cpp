/*
 * Parses a range by narrowing string views: the unit is cut off, the rest is split at the slash,
 * and the part before it at the dash. A part that does not fit rejects the whole text, so callers
 * never see a half-filled range.
 */
#include "Scripts/Common/Download/ContentRange.h"

#include "Scripts/Common/Download/DownloadTexts.h"

#include <charconv>

namespace {

// Digits only: from_chars alone would take a sign.
std::optional<int64_t> Number(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches values beyond 64 bits as well as trailing characters: "12a" stops at the letter.
    if (error != std::errc() || stop != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<ContentRange> ParseContentRange(std::string_view text) {
    if (!text.starts_with(download_texts::kContentRangeUnit)) {
        return std::nullopt;
    }
    text.remove_prefix(download_texts::kContentRangeUnit.size());
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view span = text.substr(0, slash);
    const std::string_view size = text.substr(slash + 1);
    ContentRange range;
    if (size != download_texts::kContentRangeUnknown) {
        const auto total = Number(size);
        if (!total) {
            return std::nullopt;
        }
        range.total = *total;
    }
    if (span == download_texts::kContentRangeUnknown) {
        return range.total >= 0 ? std::optional(range) : std::nullopt;
    }
    const size_t dash = span.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto first = Number(span.substr(0, dash));
    const auto last = Number(span.substr(dash + 1));
    // Bytes count from 0, so the last one of a 500-byte file is 499, and a last of 500 is
    // rejected.
    if (!first || !last || *first > *last || (range.total >= 0 && *last >= range.total)) {
        return std::nullopt;
    }
    range.first = *first;
    range.last = *last;
    return range;
}
