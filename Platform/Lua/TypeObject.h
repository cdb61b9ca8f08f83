#pragma once

#include "Platform/Lua/Any.h"
#include "Platform/Lua/ClassInfo.h"
#include "Platform/Lua/Core.h"

#include <lua5.4/lua.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lua {

// A runtime type that scripts can pass around: a primitive kind, a registered class, a delegate
// type of the Callback or the action family with 0 to 3 parameters, or a list, dictionary or array
// type. One object per type and environment; objects of two environments are compared with SameType.
class TypeObject {
public:
    enum class Kind {
        Boolean,
        Char,
        SByte,
        Byte,
        Int16,
        UInt16,
        Int32,
        UInt32,
        Int64,
        UInt64,
        Single,
        Double,
        String,
        Object,
        Class,
        Callback,
        Action,
        List,
        Dictionary,
        Array
    };
    static constexpr size_t kMaxCallbackParameters = 3;

    TypeObject(Kind kind, std::string name, const detail::ClassInfo* info,
               std::vector<const TypeObject*> parameters, std::weak_ptr<detail::Core> owner)
        : kind(kind), name(std::move(name)), info(info), parameters(std::move(parameters)),
          owner(std::move(owner)) {}

    Kind GetKind() const { return kind; }
    const std::string& Name() const { return name; }
    const detail::ClassInfo* ClassOf() const { return info; }
    // The type arguments of a callback type.
    const std::vector<const TypeObject*>& Parameters() const { return parameters; }
    // The native side of the environment that holds this object (it lives as long as that does).
    std::shared_ptr<detail::Core> Owner() const { return owner.lock(); }
    bool IsCallback() const { return kind == Kind::Callback; }
    // Either delegate family: its objects are lua::Callback values.
    bool IsDelegate() const { return kind == Kind::Callback || kind == Kind::Action; }
    bool IsInteger() const { return kind >= Kind::Char && kind <= Kind::UInt64; }
    bool IsFloat() const { return kind == Kind::Single || kind == Kind::Double; }
    // Whether both stand for the same type, whichever environments they belong to.
    bool SameType(const TypeObject& other) const;

    // The value as a parameter of this type sees it (integral floats become integers, integers
    // become floats for float parameters), or none when it does not fit.
    std::optional<Any> Coerce(const Any& value) const;
    // True when the parameter sees the value as it is (Coerce would return a copy of it).
    bool Accepts(const Any& value) const;
    // What an array element of this type holds until it is set: false, 0, 0.0 or nil.
    Any EmptyValue() const;

    static const TypeObject& Primitive(lua_State* L, Kind kind);
    static const TypeObject& ForClass(lua_State* L, const detail::ClassInfo& info);
    // Both throw ArgumentError for more than kMaxCallbackParameters.
    static const TypeObject& Callback(lua_State* L, const std::vector<const TypeObject*>& parameters);
    static const TypeObject& Action(lua_State* L, const std::vector<const TypeObject*>& parameters);
    static const TypeObject& List(lua_State* L, const TypeObject& item);
    static const TypeObject& Dictionary(lua_State* L, const TypeObject& key, const TypeObject& value);
    static const TypeObject& Array(lua_State* L, const TypeObject& item);

private:
    Kind kind;
    std::string name;
    const detail::ClassInfo* info;
    std::vector<const TypeObject*> parameters;
    std::weak_ptr<detail::Core> owner;
};

// SameType that also takes null (no type): equal only to null.
bool SameTypes(const TypeObject* a, const TypeObject* b);

// Registers the Type and callback classes, Native.Types (primitive kinds and the callback
// maker) and Native.typeof(classTable).
void RegisterTypeObjects(lua_State* L);

} // namespace lua
