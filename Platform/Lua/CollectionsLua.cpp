/*
 * Makes the three native collections available to scripts by binding their member functions under
 * class names. For each class, CarryType then installs the function that reads the type object out
 * of an instance, because the native class alone does not tell the item type.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Collections.h"

namespace lua {
namespace {

// The lambda captures nothing, so it converts to the plain function pointer that runtimeType
// holds. The cast requires that the pointer passed in really refers to a C.
template <class C> void CarryType(lua_State* L) {
    detail::InfoOf<C>(L).runtimeType = [](const void* object) {
        return static_cast<const C*>(object)->Type();
    };
}

} // namespace

void RegisterCollections(lua_State* L) {
    // Each Doc call follows the Method it describes. Indices reach the native functions unchanged,
    // so scripts count from 0 here too.
    Class<List>(L, names::kListClass)
        .Property("Type", &List::Type)
        .Property("Count", &List::Count)
        .Method("Add", &List::Add)
        .Method("Get", &List::Get)
        .Doc("The item at a 0-based index.", {"index"})
        .Method("Set", &List::Set)
        .Doc("Replaces the item at a 0-based index.", {"index", "item"})
        .Method("Insert", &List::Insert)
        .Doc("Inserts before a 0-based index (Count appends).", {"index", "item"})
        .Method("RemoveAt", &List::RemoveAt)
        .Method("Contains", &List::Contains)
        .Method("Clear", &List::Clear);
    CarryType<List>(L);
    // Get throws for a missing key, while Remove and ContainsKey return false.
    Class<Dictionary>(L, names::kDictionaryClass)
        .Property("Type", &Dictionary::Type)
        .Property("Count", &Dictionary::Count)
        .Method("Add", &Dictionary::Add)
        .Doc("Adds an entry; a key that is there already is an error.", {"key", "value"})
        .Method("Get", &Dictionary::Get)
        .Doc("The value of a key; a missing key is an error.", {"key"})
        .Method("Set", &Dictionary::Set)
        .Doc("Adds or replaces an entry.", {"key", "value"})
        .Method("ContainsKey", &Dictionary::ContainsKey)
        .Method("Remove", &Dictionary::Remove)
        .Method("Clear", &Dictionary::Clear);
    CarryType<Dictionary>(L);
    Class<Array>(L, names::kArrayClass)
        .Property("Type", &Array::Type)
        .Property("Length", &Array::Length)
        .Method("Get", &Array::Get)
        .Doc("The item at a 0-based index.", {"index"})
        .Method("Set", &Array::Set)
        .Doc("Replaces the item at a 0-based index.", {"index", "item"});
    CarryType<Array>(L);
}

} // namespace lua
