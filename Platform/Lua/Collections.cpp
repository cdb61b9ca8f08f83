/*
 * Implements the list, dictionary and fixed-length array whose item types are known only at run
 * time. Each value going in passes through Fit, which coerces it to the parameter type or throws,
 * so the containers hold only fitted values. Lookups coerce what they search for in the same way,
 * so that it compares with what is stored. KeyLess supplies both the order of dictionary keys and
 * the equality used by List::Contains.
 */
#include "Platform/Lua/Collections.h"

#include "Platform/Lua/Names.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace lua {
namespace {

// The sign is tested before the cast, which would turn a negative index into a huge one. With a
// count of 3, indices 0 to 2 pass while -1 and 3 throw.
size_t Checked(int64_t index, size_t count) {
    if (index < 0 || static_cast<uint64_t>(index) >= count) {
        throw ArgumentError(Format(names::kIndexOutOfRange, static_cast<long long>(index), count));
    }
    return static_cast<size_t>(index);
}

std::string ValueText(const Any& value) {
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsInteger()) {
        return std::to_string(value.AsInteger());
    }
    if (value.IsFloat()) {
        // Seventeen significant digits are enough to tell any two doubles apart.
        return Format("%.17g", value.AsNumber());
    }
    if (value.IsBool()) {
        return value.AsBool() ? "true" : "false";
    }
    return value.TypeName();
}

// Equal means that neither sorts before the other. Values of different kinds are therefore not
// equal, such as integer 1 and float 1.0.
bool SameValue(const Any& a, const Any& b) {
    detail::KeyLess less;
    return !less(a, b) && !less(b, a);
}

} // namespace

// Once the kinds are known to match, testing a alone is enough to choose the accessor for both.
// std::less is used for identities because it orders unrelated pointers, which a plain < does not
// guarantee.
bool detail::KeyLess::operator()(const Any& a, const Any& b) const {
    if (a.Get().index() != b.Get().index()) {
        return a.Get().index() < b.Get().index();
    }
    if (a.IsReference()) {
        return std::less<const void*>()(a.AsReference().Identity(), b.AsReference().Identity());
    }
    if (a.IsBool()) {
        return a.AsBool() < b.AsBool();
    }
    if (a.IsInteger()) {
        return a.AsInteger() < b.AsInteger();
    }
    if (a.IsFloat()) {
        return a.AsNumber() < b.AsNumber();
    }
    // Two nils end up here and give false both ways, which makes them equal.
    return a.IsString() && a.AsString() < b.AsString();
}

Any detail::Typed::Fit(const TypeObject& parameter, const Any& value) {
    std::optional<Any> fitted = parameter.Coerce(value);
    if (!fitted) {
        throw ArgumentError(Format(names::kItemType, value.TypeName().c_str(), parameter.Name().c_str()));
    }
    return std::move(*fitted);
}

void List::Add(const Any& item) {
    items.push_back(Fit(Item(), item));
}

Any List::Get(int64_t index) const {
    return items[Checked(index, items.size())];
}

void List::Set(int64_t index, const Any& item) {
    items[Checked(index, items.size())] = Fit(Item(), item);
}

void List::Insert(int64_t index, const Any& item) {
    // One more than the size is allowed, so that an insert can append: with 3 items, index 3
    // appends and 4 throws.
    const size_t at = Checked(index, items.size() + 1);
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), Fit(Item(), item));
}

void List::RemoveAt(int64_t index) {
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(Checked(index, items.size())));
}

bool List::Contains(const Any& item) const {
    // An item that cannot be coerced to the item type cannot be in the list, so the answer is
    // false and not an error.
    std::optional<Any> fitted = Item().Coerce(item);
    return fitted &&
           std::any_of(items.begin(), items.end(), [&](const Any& held) { return SameValue(held, *fitted); });
}

Any Dictionary::FitKey(const Any& key) const {
    if (key.IsNil()) {
        throw ArgumentError(names::kNilKey);
    }
    Any fitted = Fit(*Type()->Parameters()[0], key);
    // NaN equals nothing, not even itself, so it would break the key order.
    if (fitted.IsFloat() && std::isnan(fitted.AsNumber())) {
        throw ArgumentError(names::kNanKey);
    }
    return fitted;
}

void Dictionary::Add(const Any& key, const Any& value) {
    Any fitted = FitKey(key);
    // The test uses the fitted key, so two keys that coerce to the same value count as duplicates.
    // The value is fitted only afterwards but still before the insertion, so a misfit leaves the
    // dictionary unchanged.
    if (entries.count(fitted)) {
        throw ArgumentError(Format(names::kDuplicateKey, ValueText(fitted).c_str()));
    }
    entries.emplace(std::move(fitted), Fit(*Type()->Parameters()[1], value));
}

Any Dictionary::Get(const Any& key) const {
    auto found = entries.find(FitKey(key));
    if (found == entries.end()) {
        throw ArgumentError(Format(names::kMissingKey, ValueText(key).c_str()));
    }
    return found->second;
}

void Dictionary::Set(const Any& key, const Any& value) {
    Any fitted = FitKey(key);
    entries.insert_or_assign(std::move(fitted), Fit(*Type()->Parameters()[1], value));
}

// The counterpart of FitKey that does not throw: ContainsKey and Remove answer false for a key
// that could not be held.
std::optional<Any> Dictionary::KeyIfFits(const Any& key) const {
    if (key.IsNil()) {
        return std::nullopt;
    }
    std::optional<Any> fitted = Type()->Parameters()[0]->Coerce(key);
    // No NaN key is ever held, and the key order would match it with any float.
    if (fitted && fitted->IsFloat() && std::isnan(fitted->AsNumber())) {
        return std::nullopt;
    }
    return fitted;
}

bool Dictionary::ContainsKey(const Any& key) const {
    std::optional<Any> fitted = KeyIfFits(key);
    return fitted && entries.count(*fitted) > 0;
}

bool Dictionary::Remove(const Any& key) {
    std::optional<Any> fitted = KeyIfFits(key);
    return fitted && entries.erase(*fitted) > 0;
}

// Every slot starts with the item type's empty value, so Get has something to return before the
// first Set.
Array::Array(const TypeObject& arrayType, size_t length)
    : Typed(arrayType), items(length, arrayType.Parameters()[0]->EmptyValue()) {}

Any Array::Get(int64_t index) const {
    return items[Checked(index, items.size())];
}

void Array::Set(int64_t index, const Any& item) {
    items[Checked(index, items.size())] = Fit(*Type()->Parameters()[0], item);
}

} // namespace lua
