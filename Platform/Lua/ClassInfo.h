#pragma once

#include "Platform/Lua/Annotation.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace lua {
class TypeObject;
}

namespace lua::detail {

struct OverloadSet;
struct BindableMethod;

// The member tables of a class; each holds closures over overload sets.
enum class Table { Methods, Getters, Setters, Statics, StaticGetters, StaticSetters, Constructors, Count };

// What the binding knows of one native class in one state. Its metatable sits in the registry
// under the ClassInfo's address.
struct ClassInfo {
    const std::type_info* type = nullptr;
    std::string name;
    ClassInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    bool valueType = false;
    // Scripts make new objects with Native.<name>() (a constructor without arguments).
    bool scriptConstructible = false;
    bool registered = false;
    ClassDoc doc;
    // For classes whose objects carry a type object (callbacks, lists, dictionaries, arrays): that
    // type, read from an object of this class.
    const TypeObject* (*runtimeType)(const void* object) = nullptr;
    // Methods that scripts may bind to delegates by name, in registration order.
    std::vector<std::shared_ptr<const BindableMethod>> bindables;
    std::array<std::map<std::string, OverloadSet*>, static_cast<size_t>(Table::Count)> sets;
};

// Converts a pointer held for `from` into a pointer to `target`, walking the base chain; null
// when `target` is not `from` or one of its bases.
inline void* CastTo(const ClassInfo* from, void* object, const std::type_info& target) {
    for (const ClassInfo* info = from; info; info = info->base) {
        if (*info->type == target) {
            return object;
        }
        if (!info->toBase) {
            return nullptr;
        }
        object = info->toBase(object);
    }
    return nullptr;
}

} // namespace lua::detail
