#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The byte range an answer carries: "bytes FIRST-LAST/TOTAL", "bytes FIRST-LAST/*" or, with a
// 416, "bytes */TOTAL". Unknown parts are -1.
struct ContentRange {
    int64_t first = -1;
    int64_t last = -1;
    int64_t total = -1;

    bool IsSatisfied() const { return first >= 0; }
};

// Null unless the text is one well-formed range: first <= last, and last < total when the total
// is given.
std::optional<ContentRange> ParseContentRange(std::string_view text);
