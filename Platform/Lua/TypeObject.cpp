/*
 * Describes value types as TypeObject instances and checks or converts Lua values against them.
 * The factories go through Intern, which keeps one instance per distinct type in the state's Core,
 * so equal types from one Core share an address; SameType compares by structure where the
 * addresses differ. Coerce may change an integer to a float or back to fit the type, while Accepts
 * takes only a value already in the right form. RegisterTypeObjects publishes the classes, the
 * primitive types and the lookup by class table to scripts.
 */
#include "Platform/Lua/TypeObject.h"

#include "Platform/Lua/Callback.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Names.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace lua {
namespace {

using Kind = TypeObject::Kind;

struct PrimitiveInfo {
    Kind kind;
    const char* name;
    double min;
    double max;
};

// Describe indexes this table by the numeric value of Kind, so the rows must stay in enum order,
// and a Kind without a row must not be passed to it.
constexpr std::array<PrimitiveInfo, 14> kPrimitives{{
    {Kind::Boolean, "Boolean", 0, 0},
    {Kind::Char, "Char", 0, 65535},
    {Kind::SByte, "SByte", -128, 127},
    {Kind::Byte, "Byte", 0, 255},
    {Kind::Int16, "Int16", -32768, 32767},
    {Kind::UInt16, "UInt16", 0, 65535},
    {Kind::Int32, "Int32", -2147483648.0, 2147483647.0},
    {Kind::UInt32, "UInt32", 0, 4294967295.0},
    {Kind::Int64, "Int64", -9223372036854775808.0, 9223372036854775807.0},
    {Kind::UInt64, "UInt64", 0, 18446744073709551615.0},
    {Kind::Single, "Single", 0, 0},
    {Kind::Double, "Double", 0, 0},
    {Kind::String, "String", 0, 0},
    {Kind::Object, names::kObjectType, 0, 0},
}};

const PrimitiveInfo& Describe(Kind kind) {
    return kPrimitives[static_cast<size_t>(kind)];
}

bool IntegerFits(Kind kind, int64_t value) {
    const PrimitiveInfo& range = Describe(kind);
    // The 64-bit kinds are settled without doubles, which cannot hold their upper limits: 2^63-1
    // becomes 2^63. Values arrive as int64, so UInt64 only has to refuse negatives. The narrower
    // limits are exact in a double: Byte takes 255 and refuses 256.
    if (kind == Kind::Int64) {
        return true;
    }
    if (kind == Kind::UInt64) {
        return value >= 0;
    }
    return static_cast<double>(value) >= range.min && static_cast<double>(value) <= range.max;
}

bool HolderFits(const Reference& reference, const TypeObject& type) {
    lua_State* L = reference.State();
    if (!L) {
        return false;
    }
    reference.Push();
    detail::Holder* holder = detail::ToHolder(L, -1);
    bool fits = false;
    // Kinds other than Class are judged by the type the held object reports at run time, so a
    // destroyed object or a class without runtimeType does not fit.
    if (holder && type.GetKind() != Kind::Class) {
        const void* object = holder->Get();
        fits = object && holder->info->runtimeType && SameTypes(holder->info->runtimeType(object), &type);
    } else if (holder) {
        // Only the class record is read, so a destroyed object still fits its class and that
        // class's bases.
        fits = detail::IsA(holder->info, *type.ClassOf()->type);
    }
    lua_pop(L, 1);
    return fits;
}

const TypeObject& Intern(lua_State* L, Kind kind, const std::string& name, const detail::ClassInfo* info,
                         const std::vector<const TypeObject*>& parameters) {
    detail::Core& core = detail::Core::From(L);
    auto& types = core.TypeObjects();
    for (const auto& type : types) {
        // Parameters are compared by address, which works because they are interned themselves.
        // The name plays no part in the identity.
        if (type->GetKind() == kind && type->ClassOf() == info && type->Parameters() == parameters) {
            return *type;
        }
    }
    // Each type has its own allocation, so references handed out earlier stay valid while the list
    // grows. The weak pointer keeps a type from holding its Core alive.
    types.push_back(std::make_unique<TypeObject>(kind, name, info, parameters, core.weak_from_this()));
    return *types.back();
}

int TypeOf(lua_State* L) {
    detail::ClassInfo* info = detail::ClassOfTable(L, 1);
    if (!info) {
        return luaL_argerror(L, 1, names::kClassTableExpected);
    }
    const TypeObject* type = nullptr;
    try {
        type = &TypeObject::ForClass(L, *info);
    } catch (...) {
    }
    // The error is raised after the handler has ended, since luaL_error jumps out of the function
    // and does not return.
    if (!type) {
        return luaL_error(L, "%s", names::kUnknownException);
    }
    Value<const TypeObject*>::Push(L, type);
    return 1;
}

} // namespace

bool TypeObject::SameType(const TypeObject& other) const {
    if (this == &other) {
        return true;
    }
    if (kind != other.kind || parameters.size() != other.parameters.size()) {
        return false;
    }
    // Compares the native type, not the ClassInfo address, so separate records of one native class
    // still match.
    if (kind == Kind::Class && *info->type != *other.info->type) {
        return false;
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (!parameters[i]->SameType(*other.parameters[i])) {
            return false;
        }
    }
    return true;
}

bool SameTypes(const TypeObject* a, const TypeObject* b) {
    return a == b || (a && b && a->SameType(*b));
}

// For Int32, 3 stays 3, 3.0 becomes the integer 3 and 3.5 gives nullopt; for Double, 3 becomes
// 3.0. Nil passes for strings, classes and the composite kinds. Numeric text is not parsed, so "3"
// is refused by the number kinds.
std::optional<Any> TypeObject::Coerce(const Any& value) const {
    switch (kind) {
    case Kind::Boolean:
        return value.IsBool() ? std::optional<Any>(value) : std::nullopt;
    case Kind::Single:
    case Kind::Double:
        return value.IsNumber() ? std::optional<Any>(Any(value.AsNumber())) : std::nullopt;
    case Kind::String:
        return value.IsString() || value.IsNil() ? std::optional<Any>(value) : std::nullopt;
    case Kind::Object:
        return value;
    case Kind::Class:
    case Kind::Callback:
    case Kind::Action:
    case Kind::List:
    case Kind::Dictionary:
    case Kind::Array:
        if (value.IsNil() || (value.IsReference() && HolderFits(value.AsReference(), *this))) {
            return value;
        }
        return std::nullopt;
    default:
        break;
    }
    if (value.IsInteger()) {
        return IntegerFits(kind, value.AsInteger()) ? std::optional<Any>(value) : std::nullopt;
    }
    if (value.IsFloat()) {
        double number = value.AsNumber();
        const PrimitiveInfo& range = Describe(kind);
        // Integers are held as int64: 2^63 and above have no value here, unsigned or not.
        const double end = std::min(range.max + 1, 9223372036854775808.0);
        // For a whole number, being below max + 1 is the same as being at most max: Byte has end
        // 256, so 255.0 passes and 256.0 fails. NaN fails the floor comparison and infinities fail
        // the bounds, so the cast stays in range.
        if (std::floor(number) == number && number >= range.min && number < end) {
            return Any(static_cast<int64_t>(number));
        }
    }
    return std::nullopt;
}

// Stricter than Coerce: 3 is refused for Double and 3.0 for Int32, though Coerce converts both.
bool TypeObject::Accepts(const Any& value) const {
    switch (kind) {
    case Kind::Boolean:
        return value.IsBool();
    case Kind::Single:
    case Kind::Double:
        return value.IsFloat();
    case Kind::String:
        return value.IsString() || value.IsNil();
    case Kind::Object:
        return true;
    case Kind::Class:
    case Kind::Callback:
    case Kind::Action:
    case Kind::List:
    case Kind::Dictionary:
    case Kind::Array:
        return value.IsNil() || (value.IsReference() && HolderFits(value.AsReference(), *this));
    default:
        return value.IsInteger() && IntegerFits(kind, value.AsInteger());
    }
}

const TypeObject& TypeObject::Primitive(lua_State* L, Kind kind) {
    return Intern(L, kind, Describe(kind).name, nullptr, {});
}

const TypeObject& TypeObject::ForClass(lua_State* L, const detail::ClassInfo& info) {
    return Intern(L, Kind::Class, info.name, &info, {});
}

// Integer 0 and float 0.0 are kept apart because Accepts tells the two forms apart. Kinds outside
// these three groups get a default Any.
Any TypeObject::EmptyValue() const {
    if (kind == Kind::Boolean) {
        return Any(false);
    }
    if (IsInteger()) {
        return Any(int64_t{0});
    }
    if (IsFloat()) {
        return Any(0.0);
    }
    return {};
}

namespace {

// A family F with Int32 and String gives "F<Int32, String>"; without parameters it gives F alone.
std::string Generic(const char* family, const std::vector<const TypeObject*>& parameters) {
    std::string name = family;
    if (!parameters.empty()) {
        name += "<";
        for (size_t i = 0; i < parameters.size(); ++i) {
            name += (i ? ", " : "") + parameters[i]->Name();
        }
        name += ">";
    }
    return name;
}

const TypeObject& DelegateType(lua_State* L, Kind kind, const char* family,
                               const std::vector<const TypeObject*>& parameters) {
    // Checked before Intern, so a refused type leaves no entry behind.
    if (parameters.size() > TypeObject::kMaxCallbackParameters) {
        throw ArgumentError(Format(names::kWrongCount, static_cast<int>(parameters.size()),
                                   static_cast<int>(TypeObject::kMaxCallbackParameters)));
    }
    return Intern(L, kind, Generic(family, parameters), nullptr, parameters);
}

} // namespace

const TypeObject& TypeObject::Callback(lua_State* L, const std::vector<const TypeObject*>& parameters) {
    return DelegateType(L, Kind::Callback, names::kCallbackType, parameters);
}

const TypeObject& TypeObject::Action(lua_State* L, const std::vector<const TypeObject*>& parameters) {
    return DelegateType(L, Kind::Action, names::kActionType, parameters);
}

const TypeObject& TypeObject::List(lua_State* L, const TypeObject& item) {
    return Intern(L, Kind::List, Generic(names::kListType, {&item}), nullptr, {&item});
}

const TypeObject& TypeObject::Dictionary(lua_State* L, const TypeObject& key, const TypeObject& value) {
    return Intern(L, Kind::Dictionary, Generic(names::kDictionaryType, {&key, &value}), nullptr,
                  {&key, &value});
}

const TypeObject& TypeObject::Array(lua_State* L, const TypeObject& item) {
    return Intern(L, Kind::Array, item.Name() + names::kArraySuffix, nullptr, {&item});
}

void RegisterTypeObjects(lua_State* L) {
    using T = const TypeObject&;
    // Must come before the pushes below, which need the class record of TypeObject. The Callback
    // overloads differ in parameter count, and each T refers to the interned object behind its
    // userdata, so &a can serve as a key in Intern.
    Class<TypeObject>(L, names::kTypeClass)
        .Property("Name", &TypeObject::Name)
        .Static(names::kCallbackType, [L]() { return &TypeObject::Callback(L, {}); })
        .Static(names::kCallbackType, [L](T a) { return &TypeObject::Callback(L, {&a}); })
        .Static(names::kCallbackType,
                [L](T a, T b) {
                    return &TypeObject::Callback(L, {&a, &b});
                })
        .Static(names::kCallbackType, [L](T a, T b, T c) {
            return &TypeObject::Callback(L, {&a, &b, &c});
        });
    Class<lua::Callback>(L, names::kCallbackClass, Semantics::Value)
        .Property("Count", &lua::Callback::Count)
        .Property("Type", &lua::Callback::Type);
    // HolderFits reads a callback's type through this hook; without it, a Callback object would be
    // refused for the Callback and Action kinds.
    detail::InfoOf<lua::Callback>(L).runtimeType = [](const void* object) {
        return static_cast<const lua::Callback*>(object)->Type();
    };

    // The namespace table stays beneath while the table of primitives is filled and stored in it,
    // and the last pop takes it off.
    detail::Core::From(L).PushNamespace();
    lua_newtable(L);
    for (const auto& primitive : kPrimitives) {
        Value<const TypeObject*>::Push(L, &TypeObject::Primitive(L, primitive.kind));
        lua_setfield(L, -2, primitive.name);
    }
    lua_setfield(L, -2, names::kTypes);
    lua_pushcfunction(L, TypeOf);
    lua_setfield(L, -2, names::kTypeOf);
    lua_pop(L, 1);
}

} // namespace lua
