#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// False for an empty name, or a name or value that could break the header block.
bool IsValidHeaderField(std::string_view name, std::string_view value);

// HTTP header fields in arrival order; names compare without regard to case.
class Headers {
public:
    using Entry = std::pair<std::string, std::string>;

    // Replaces every field of that name.
    void Set(std::string name, std::string value);
    void Add(std::string name, std::string value);
    void Remove(std::string_view name);
    void Clear() { entries.clear(); }

    // The first field of that name, or null.
    const std::string* Find(std::string_view name) const;
    // The first field of that name, or an empty text.
    std::string Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    bool Empty() const { return entries.empty(); }
    size_t Size() const { return entries.size(); }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

} // namespace web
