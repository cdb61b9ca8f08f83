#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reading texts as the file says: a byte-order mark (UTF-8, UTF-16 or UTF-32, either byte order)
// picks the encoding and is dropped; without one the bytes are UTF-8. Invalid sequences become U+FFFD.
class TextDecoding {
public:
    static std::string Decode(std::span<const uint8_t> bytes);
    // Splits at CR, LF or CR LF; a final line end does not start another line.
    static std::vector<std::string> SplitLines(std::string_view text);
};
