#pragma once

#include "Platform/Lua/Any.h"
#include "Platform/Lua/TypeObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lua {

namespace detail {
// Orders keys: by kind (nil, boolean, integer, float, text, reference), then by value; references by
// the identity of what they refer to.
struct KeyLess {
    bool operator()(const Any& a, const Any& b) const;
};

// Keeps a collection's type object alive with its environment's native side.
class Typed {
public:
    explicit Typed(const TypeObject& type) : type(&type), typeOwner(type.Owner()) {}
    const TypeObject* Type() const { return type; }

protected:
    // The value as the parameter type sees it; ArgumentError when it does not fit.
    static Any Fit(const TypeObject& parameter, const Any& value);

private:
    const TypeObject* type;
    std::shared_ptr<detail::Core> typeOwner;
};
} // namespace detail

// Native collections that scripts make for item types known only at run time. Items are fitted to
// the item type as they go in (ArgumentError when they do not fit); indices count from 0, as native
// indices do, and one out of range is an ArgumentError.

// A list of the item type of a List<T> type object.
class List : public detail::Typed {
public:
    explicit List(const TypeObject& listType) : Typed(listType) {}
    size_t Count() const { return items.size(); }
    void Add(const Any& item);
    Any Get(int64_t index) const;
    void Set(int64_t index, const Any& item);
    // At index 0 .. Count.
    void Insert(int64_t index, const Any& item);
    void RemoveAt(int64_t index);
    bool Contains(const Any& item) const;
    void Clear() { items.clear(); }

private:
    const TypeObject& Item() const { return *Type()->Parameters()[0]; }
    std::vector<Any> items;
};

// A dictionary of the key and value types of a Dictionary<K, V> type object; nil is no key.
class Dictionary : public detail::Typed {
public:
    explicit Dictionary(const TypeObject& dictionaryType) : Typed(dictionaryType) {}
    size_t Count() const { return entries.size(); }
    // ArgumentError when the key is there already.
    void Add(const Any& key, const Any& value);
    // ArgumentError when the key is not there.
    Any Get(const Any& key) const;
    // Adds or replaces.
    void Set(const Any& key, const Any& value);
    bool ContainsKey(const Any& key) const;
    bool Remove(const Any& key);
    void Clear() { entries.clear(); }

private:
    Any FitKey(const Any& key) const;
    // The key as the key type sees it, or none when it cannot be a key.
    std::optional<Any> KeyIfFits(const Any& key) const;
    std::map<Any, Any, detail::KeyLess> entries;
};

// An array of fixed length of the item type of a T[] type object, filled with the empty value.
class Array : public detail::Typed {
public:
    Array(const TypeObject& arrayType, size_t length);
    size_t Length() const { return items.size(); }
    Any Get(int64_t index) const;
    void Set(int64_t index, const Any& item);

private:
    std::vector<Any> items;
};

// Registers ListObject, DictionaryObject and ArrayObject.
void RegisterCollections(lua_State* L);

} // namespace lua
