#pragma once

#include <string>
#include <vector>

// The lines joined by spaces; the list is emptied.
inline std::string TakeJoined(std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : " ") + line;
    lines.clear();
    return joined;
}
