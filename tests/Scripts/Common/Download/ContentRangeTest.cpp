#include "Scripts/Common/Download/ContentRange.h"

#include <gtest/gtest.h>

namespace {

struct RangeCase {
    const char* text;
    bool usable;
    int64_t first = -1;
    int64_t last = -1;
    int64_t total = -1;
};

const RangeCase kCases[] = {
    {"bytes 300-4999/5000", true, 300, 4999, 5000},
    {"bytes 0-0/1", true, 0, 0, 1},
    {"bytes 300-4999/*", true, 300, 4999, -1},
    {"bytes */5000", true, -1, -1, 5000},
    {"bytes */*", false},
    {"bytes 300-4999/4999", false},
    {"bytes 5000-300/9000", false},
    {"bytes -300-4999/5000", false},
    {"bytes 300-+4999/5000", false},
    {"bytes 300-4999", false},
    {"bytes 300/5000", false},
    {"bytes 300-4999/5000 ", false},
    {"items 300-4999/5000", false},
    {"bytes 0-9223372036854775807/*", true, 0, 9223372036854775807, -1},
    {"bytes 0-9223372036854775808/*", false},
    {"", false},
};

TEST(ContentRange, ParsesOnlyWellFormedRanges) {
    for (const RangeCase& row : kCases) {
        const auto range = ParseContentRange(row.text);
        ASSERT_EQ(range.has_value(), row.usable) << '"' << row.text << '"';
        if (range) {
            EXPECT_EQ(range->first, row.first) << row.text;
            EXPECT_EQ(range->last, row.last) << row.text;
            EXPECT_EQ(range->total, row.total) << row.text;
            EXPECT_EQ(range->IsSatisfied(), row.first >= 0) << row.text;
        }
    }
}

} // namespace
