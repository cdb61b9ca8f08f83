/*
 * Wraps a map by pointer and forwards lookups, iteration and counting straight to it, so nothing
 * is cached here. The write methods all end in one helper that throws. Keys and Values are the
 * exception to the live view, because they hand out copies.
 */
#pragma once

#include "Scripts/Common/PoolManager/PoolErrors.h"
#include "Scripts/Common/PoolManager/PoolTexts.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pools {

// A read-only view over a dictionary it does not own: later changes to the dictionary show
// through, and every write through the view fails without changing anything.
template <class K, class V, class Map = std::unordered_map<K, V>> class ReadOnlyDictionary {
public:
    using Pair = std::pair<const K, V>;
    using const_iterator = typename Map::const_iterator;

    // Only the address is kept, so the wrapped map must outlive this view and each copy of it.
    explicit ReadOnlyDictionary(const Map& wrapped) : map(&wrapped) {}

    // A missing key fails as the wrapped dictionary's at() fails.
    const V& operator[](const K& key) const { return map->at(key); }
    // The copy stays valid while the dictionary changes, but does not follow those changes.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : *map)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : *map)
            values.push_back(entry.second);
        return values;
    }
    bool ContainsKey(const K& key) const { return map->find(key) != map->end(); }
    // On a missing key the caller's value is left as it was.
    bool TryGetValue(const K& key, V& value) const {
        auto found = map->find(key);
        if (found == map->end())
            return false;
        value = found->second;
        return true;
    }
    int Count() const { return static_cast<int>(map->size()); }
    // The key alone is not enough; the stored value must also compare equal.
    bool Contains(const Pair& pair) const {
        auto found = map->find(pair.first);
        return found != map->end() && found->second == pair.second;
    }
    void CopyTo(std::vector<std::pair<K, V>>& array, size_t index) const {
        // The index is tested first because the unsigned subtraction would wrap if it exceeded the
        // size. An array of 5 with index 3 has room for 2 entries, so a map of 3 throws before
        // anything is copied.
        if (index > array.size() || array.size() - index < map->size())
            throw std::out_of_range(std::string(texts::kCopyTargetTooSmall));
        std::copy(map->begin(), map->end(), array.begin() + static_cast<std::ptrdiff_t>(index));
    }
    const_iterator begin() const { return map->begin(); }
    const_iterator end() const { return map->end(); }
    bool IsReadOnly() const { return true; }

    [[noreturn]] void Set(const K&, const V&) { Refuse(); }
    [[noreturn]] void Add(const K&, const V&) { Refuse(); }
    [[noreturn]] void Add(const Pair&) { Refuse(); }
    [[noreturn]] bool Remove(const K&) { Refuse(); }
    [[noreturn]] bool Remove(const Pair&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw NotSupportedError(std::string(texts::kReadOnly)); }

    const Map* map;
};

} // namespace pools
