#pragma once

#include <string>
#include <string_view>

// Every occurrence of from, left to right and without overlap, replaced by to. Built in one pass
// so that texts with many hits stay linear; a text without any is returned as it is.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    size_t at = from.empty() || from == to ? std::string::npos : text.find(from);
    if (at == std::string::npos)
        return text;
    std::string replaced;
    size_t start = 0;
    for (; at != std::string::npos; at = text.find(from, start)) {
        replaced.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    replaced.append(text, start);
    return replaced;
}
