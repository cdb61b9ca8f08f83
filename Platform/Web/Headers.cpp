/*
 * Stores header fields as a plain list of pairs, searched from the front without regard to case.
 * Add keeps duplicates, while Set leaves one field of the name.
 */
#include "Platform/Web/Headers.h"

#include <algorithm>
#include <cctype>

namespace web {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal would otherwise read past a shorter second
    // text.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsValidHeaderField(std::string_view name, std::string_view value) {
    // A line break in a value such as "a\r\nX: b" would start a second field, and a null character
    // ends a C string early.
    const auto breaksLine = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    return !name.empty() && std::none_of(name.begin(), name.end(), breaksLine) &&
           name.find(':') == std::string_view::npos && name.find(' ') == std::string_view::npos &&
           std::none_of(value.begin(), value.end(), breaksLine);
}

void Headers::Set(std::string name, std::string value) {
    // Runs before name is moved from. The new field goes to the end: setting A in the list A, B
    // gives B, A.
    Remove(name);
    Add(std::move(name), std::move(value));
}

void Headers::Add(std::string name, std::string value) {
    entries.emplace_back(std::move(name), std::move(value));
}

void Headers::Remove(std::string_view name) {
    std::erase_if(entries, [&](const Entry& entry) { return EqualsIgnoreCase(entry.first, name); });
}

const std::string* Headers::Find(std::string_view name) const {
    for (const auto& entry : entries) {
        if (EqualsIgnoreCase(entry.first, name)) {
            // Points into the list, so it holds only until the fields next change.
            return &entry.second;
        }
    }
    return nullptr;
}

std::string Headers::Get(std::string_view name) const {
    const std::string* value = Find(name);
    // An absent field and an empty one look the same here; Find and Has tell them apart.
    return value ? *value : std::string();
}

} // namespace web
