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
    void Set(int id, V value) {
        if (V* slot = Find(id)) {
            *slot = std::move(value);
            return;
        }
        entries.emplace_back(id, std::move(value));
    }
    const V* Find(int id) const {
        auto found =
            std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.first == id; });
        return found == entries.end() ? nullptr : &found->second;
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
