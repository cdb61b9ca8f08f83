#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A dotted numeric version of two to four parts (major, minor, build, revision). Parts that a
// text leaves out count below 0, so 1.2 is older than 1.2.0.
class DottedVersion {
public:
    // None unless the text is 2 to 4 dot-separated decimal numbers that fit 31 bits.
    static std::optional<DottedVersion> Parse(std::string_view text);

    // The defined parts as decimal numbers joined by points.
    std::string ToString() const;

    auto operator<=>(const DottedVersion& other) const = default;

private:
    std::array<int, 4> parts{-1, -1, -1, -1};
};
