#pragma once

#include "Platform/Lua/Any.h"
#include "Platform/Lua/Callback.h"
#include "Platform/Lua/Collections.h"
#include "Platform/Lua/TypeObject.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The scripts' makers of native generic types and their binders of native methods to delegates.
// Stateless; every failure is an error that reaches the calling script.
class LuaHelper {
public:
    using TypeList = std::vector<const lua::TypeObject*>;
    // A maker of one delegate family from a list of parameter types.
    using MakeGenericDelegateType = const lua::TypeObject& (*)(lua_State* L, const TypeList& paramTypes);

    // The most elements an array made by scripts may have.
    static constexpr int32_t kMaxArrayLength = 1 << 20;

    // The Callback type for the given parameter types: none or an empty list gives Callback,
    // one to three give Callback<T>, Callback<T, U>, Callback<T, U, V>; one type object per type.
    // More than three throw lua::ArgumentError.
    static const lua::TypeObject& MakeGenericCallbackType(lua_State* L, const TypeList& paramTypes);
    // The same for the action family.
    static const lua::TypeObject& MakeGenericActionType(lua_State* L, const TypeList& paramTypes);

    static const lua::TypeObject& MakeGenericListType(lua_State* L, const lua::TypeObject& itemType);
    static lua::List CreateListInstance(lua_State* L, const lua::TypeObject& itemType);
    static const lua::TypeObject& MakeGenericDictionaryType(lua_State* L, const lua::TypeObject& keyType,
                                                            const lua::TypeObject& valueType);
    static lua::Dictionary CreateDictionaryInstance(lua_State* L, const lua::TypeObject& keyType,
                                                    const lua::TypeObject& valueType);
    // A count below 0 or above kMaxArrayLength throws lua::ArgumentError.
    static lua::Array CreateArrayInstance(lua_State* L, const lua::TypeObject& itemType, int32_t itemCount);

    // Delegates bound to a bindable method (lua::BindStaticMethod, lua::BindTargetMethod), of the
    // family's type for paramTypes.
    static lua::Callback CreateActionDelegate(lua_State* L, const lua::TypeObject& type,
                                              std::string_view methodName, const TypeList& paramTypes);
    static lua::Callback CreateActionDelegate(lua_State* L, const lua::Any& target,
                                              std::string_view methodName, const TypeList& paramTypes);
    static lua::Callback CreateCallbackDelegate(lua_State* L, const lua::TypeObject& type,
                                                std::string_view methodName, const TypeList& paramTypes);
    static lua::Callback CreateCallbackDelegate(lua_State* L, const lua::Any& target,
                                                std::string_view methodName, const TypeList& paramTypes);

    // The object's component of that type, added when it has none.
    static engine::Component* AddMissingComponent(lua_State* L, engine::SceneObject& go,
                                                  const lua::TypeObject& cmpType);
};
