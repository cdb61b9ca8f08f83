#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Render/Texture.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace render {

// Values by property id. Tables are small, so a flat list beats a hash map and copies cheaply.
template <class V> class PropertyTable {
public:
    PropertyTable() = default;
    PropertyTable(const PropertyTable&) = default;
    PropertyTable(PropertyTable&&) noexcept = default;
    PropertyTable& operator=(PropertyTable&&) noexcept = default;
    // Blocks are handed to renderers every frame with the same properties: a table of the same length
    // is assigned entry by entry, without the vector's general path.
    PropertyTable& operator=(const PropertyTable& other) {
        if (entries.size() != other.entries.size()) {
            entries = other.entries;
            return *this;
        }
        auto out = entries.begin();
        for (const auto& entry : other.entries)
            *out++ = entry;
        return *this;
    }

    void Set(int id, V value) {
        if (V* slot = Find(id)) {
            *slot = std::move(value);
            return;
        }
        entries.emplace_back(id, std::move(value));
    }
    // A plain scan: tables hold a handful of entries, too few for an unrolled search to pay.
    const V* Find(int id) const {
        for (const auto& entry : entries) {
            if (entry.first == id)
                return &entry.second;
        }
        return nullptr;
    }
    V* Find(int id) { return const_cast<V*>(std::as_const(*this).Find(id)); }
    V Get(int id, V fallback = V{}) const {
        const V* slot = Find(id);
        return slot ? *slot : fallback;
    }
    bool Has(int id) const { return Find(id) != nullptr; }
    bool Empty() const { return entries.empty(); }
    void Clear() { entries.clear(); }
    const std::vector<std::pair<int, V>>& Entries() const { return entries; }

    bool operator==(const PropertyTable&) const = default;

private:
    std::vector<std::pair<int, V>> entries;
};

// A texture a property refers to: shared while the texture is in shared ownership, else only
// watched (a pooled render texture); a destroyed texture reads as none.
class TextureSlot {
public:
    TextureSlot() = default;
    explicit TextureSlot(Texture* texture) : keep(ShareOf(texture)), ref(texture) {}
    Texture* Get() const { return ref.Get(); }

    bool operator==(const TextureSlot& other) const { return Get() == other.Get(); }

private:
    std::shared_ptr<Texture> keep;
    engine::Ref<Texture> ref;
};

} // namespace render
