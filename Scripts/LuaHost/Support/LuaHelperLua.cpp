/*
 * Registers LuaHelper for scripts and teaches the Lua wrapper to read a list of types.
 * TypeArguments carries that list, and its lua::Value specialization checks and converts the
 * argument before a lambda passes it to the helper. AddBinder registers the overloads of a
 * delegate maker under one name. The lambdas capture the environment's Lua state, because the
 * helper functions need it and scripts do not pass it.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/Support/LuaHelper.h"
#include "Scripts/LuaHost/Support/WindowLua.h"
#include "Scripts/LuaHost/Support/WindowTexts.h"

#include <optional>
#include <string>

namespace {

// A list of type objects from the scripts: nil or a sequence table of types.
struct TypeArguments {
    // Pointers to type objects that live elsewhere; the list does not own them.
    LuaHelper::TypeList types;
};

} // namespace

template <> struct lua::Value<TypeArguments> {
    // Ranks an argument for overload selection: a table scores above nil or a missing argument,
    // and -1 rejects anything else, such as a number.
    static int Score(lua_State* L, int idx) {
        return lua_istable(L, idx) ? 2 : (lua_isnoneornil(L, idx) ? 1 : -1);
    }
    static TypeArguments Get(lua_State* L, int idx) {
        TypeArguments list;
        // Nil, a missing argument and an empty table all end as an empty list, which the makers
        // take as no parameters.
        if (lua_isnoneornil(L, idx))
            return list;
        if (!lua_istable(L, idx))
            detail::ThrowArgument(L, idx, "table of types");
        // The raw length ignores a __len metamethod, so no script code runs here.
        const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, idx));
        // More than the largest family is refused by the maker; reading stops one past it.
        const lua_Integer read = std::min<lua_Integer>(count, lua::TypeObject::kMaxCallbackParameters + 1);
        // Lua sequences start at 1. With a limit of 3, a table of 100 types is read up to its
        // fourth item, which is enough for the maker to see that there are too many.
        for (lua_Integer i = 1; i <= read; ++i) {
            lua_rawgeti(L, idx, i);
            // An absolute index keeps pointing at the item even if the conversion pushes more
            // values, which -1 would not.
            const int item = lua_gettop(L);
            try {
                list.types.push_back(&Value<lua::TypeObject>::Get(L, item));
            } catch (...) {
                // An item that is not a type makes the conversion throw; the item is popped first
                // so that the stack is as it was, and the error goes on to the script.
                lua_pop(L, 1);
                throw;
            }
            lua_pop(L, 1);
        }
        return list;
    }
    static std::string Doc() { return "Type[]?"; }
};

namespace {

using T = const lua::TypeObject&;
using H = LuaHelper;

// Both forms of a delegate binder, each also without the parameter types.
template <lua::Callback (*ForType)(lua_State*, T, std::string_view, const H::TypeList&),
          lua::Callback (*ForTarget)(lua_State*, const lua::Any&, std::string_view, const H::TypeList&)>
void AddBinder(lua::Class<LuaHelper>& helper, lua_State* L, const std::string& name) {
    constexpr const char* kTypeDoc = "A delegate bound to a bindable static method of the class.";
    constexpr const char* kTargetDoc = "A delegate bound to a bindable method of the target's own class.";
    // Four overloads share the name: type or target, each with and without parameter types. The
    // short forms pass an empty list, so they ask for a delegate without parameters.
    helper
        .Static(name,
                [L](T type, std::string_view methodName, const TypeArguments& paramTypes) {
                    return ForType(L, type, methodName, paramTypes.types);
                })
        .Doc(kTypeDoc, {"type", "methodName", "paramTypes"})
        .Static(name, [L](T type, std::string_view methodName) { return ForType(L, type, methodName, {}); })
        .Doc(kTypeDoc, {"type", "methodName"})
        .Static(name,
                [L](const lua::Any& target, std::string_view methodName, const TypeArguments& paramTypes) {
                    return ForTarget(L, target, methodName, paramTypes.types);
                })
        .Doc(kTargetDoc, {"target", "methodName", "paramTypes"})
        .Static(name, [L](const lua::Any& target,
                          std::string_view methodName) { return ForTarget(L, target, methodName, {}); })
        .Doc(kTargetDoc, {"target", "methodName"});
}

} // namespace

// The type makers return references, and a lambda with a deduced return type would copy the
// object, so these lambdas return its address. The instance makers return their new collections by
// value.
void BindLuaHelper(lua::Environment& environment) {
    lua_State* L = environment.State();
    lua::Class<LuaHelper> helper(L, std::string(window_texts::kLuaHelperClass));
    helper
        .Static(
            "MakeGenericCallbackType",
            [L](const TypeArguments& paramTypes) { return &H::MakeGenericCallbackType(L, paramTypes.types); })
        .Doc("The Callback type for none or up to three parameter types.", {"paramTypes"})
        .Static(
            "MakeGenericActionType",
            [L](const TypeArguments& paramTypes) { return &H::MakeGenericActionType(L, paramTypes.types); })
        .Doc("The action type for none or up to three parameter types.", {"paramTypes"})
        .Static("MakeGenericListType", [L](T itemType) { return &H::MakeGenericListType(L, itemType); })
        .Doc("", {"itemType"})
        .Static("CreateListInstance", [L](T itemType) { return H::CreateListInstance(L, itemType); })
        .Doc("A new empty list of the item type.", {"itemType"})
        .Static("MakeGenericDictionaryType",
                [L](T keyType, T valueType) { return &H::MakeGenericDictionaryType(L, keyType, valueType); })
        .Doc("", {"keyType", "valueType"})
        .Static("CreateDictionaryInstance",
                [L](T keyType, T valueType) { return H::CreateDictionaryInstance(L, keyType, valueType); })
        .Doc("A new empty dictionary of the key and value types.", {"keyType", "valueType"})
        .Static("CreateArrayInstance",
                [L](T itemType, int32_t itemCount) { return H::CreateArrayInstance(L, itemType, itemCount); })
        .Doc("A new array of that length filled with empty values (false, 0 or nil).",
             {"itemType", "itemCount"});
    // The same overloaded name is passed twice on purpose: the type of each template parameter
    // picks the matching overload, first the one for a class, then the one for a target.
    AddBinder<&H::CreateActionDelegate, &H::CreateActionDelegate>(helper, L, "CreateActionDelegate");
    AddBinder<&H::CreateCallbackDelegate, &H::CreateCallbackDelegate>(helper, L, "CreateCallbackDelegate");
    // Registered as an extension because the scene object comes first, so the function belongs to
    // the object rather than to LuaHelper's statics.
    helper.Extension("AddMissingComponent", [L](engine::SceneObject& go, T cmpType) {
        return H::AddMissingComponent(L, go, cmpType);
    });
}
