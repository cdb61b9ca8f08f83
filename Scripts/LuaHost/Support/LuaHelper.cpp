/*
 * Gives scripts native generic types, collections of those types and delegates bound to native
 * methods by name. The type makers forward to lua::TypeObject, and the collection makers build on
 * them. The four delegate makers combine two choices, action or callback family and static method
 * or target object. They share ForType and ForTarget, which receive the family's type maker as a
 * function pointer.
 */
#include "Scripts/LuaHost/Support/LuaHelper.h"

#include "Platform/Lua/MethodDelegate.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Scripts/LuaHost/Support/WindowTexts.h"

const lua::TypeObject& LuaHelper::MakeGenericCallbackType(lua_State* L, const TypeList& paramTypes) {
    return lua::TypeObject::Callback(L, paramTypes);
}

const lua::TypeObject& LuaHelper::MakeGenericActionType(lua_State* L, const TypeList& paramTypes) {
    return lua::TypeObject::Action(L, paramTypes);
}

const lua::TypeObject& LuaHelper::MakeGenericListType(lua_State* L, const lua::TypeObject& itemType) {
    return lua::TypeObject::List(L, itemType);
}

lua::List LuaHelper::CreateListInstance(lua_State* L, const lua::TypeObject& itemType) {
    return lua::List(MakeGenericListType(L, itemType));
}

const lua::TypeObject& LuaHelper::MakeGenericDictionaryType(lua_State* L, const lua::TypeObject& keyType,
                                                            const lua::TypeObject& valueType) {
    return lua::TypeObject::Dictionary(L, keyType, valueType);
}

lua::Dictionary LuaHelper::CreateDictionaryInstance(lua_State* L, const lua::TypeObject& keyType,
                                                    const lua::TypeObject& valueType) {
    return lua::Dictionary(MakeGenericDictionaryType(L, keyType, valueType));
}

lua::Array LuaHelper::CreateArrayInstance(lua_State* L, const lua::TypeObject& itemType, int32_t itemCount) {
    // Checked before the cast to size_t, which would turn -1 into an enormous length. Both 0 and
    // 1048576 are accepted, while 1048577 throws.
    if (itemCount < 0 || itemCount > kMaxArrayLength) {
        throw lua::ArgumentError(lua::Format(window_texts::kBadArrayLength, itemCount, kMaxArrayLength));
    }
    return lua::Array(lua::TypeObject::Array(L, itemType), static_cast<size_t>(itemCount));
}

namespace {

// The same parameter list shapes the delegate type and selects the method, so the two cannot
// disagree. The maker runs first, so a list that is too long throws before any method is bound.
lua::Callback ForType(lua_State* L, LuaHelper::MakeGenericDelegateType maker, const lua::TypeObject& type,
                      std::string_view methodName, const LuaHelper::TypeList& paramTypes) {
    return lua::BindStaticMethod(L, maker(L, paramTypes), type, methodName, paramTypes);
}

// Works like ForType, but takes an object instead of a class, and the method is bound to that
// object.
lua::Callback ForTarget(lua_State* L, LuaHelper::MakeGenericDelegateType maker, const lua::Any& target,
                        std::string_view methodName, const LuaHelper::TypeList& paramTypes) {
    return lua::BindTargetMethod(L, maker(L, paramTypes), target, methodName, paramTypes);
}

} // namespace

lua::Callback LuaHelper::CreateActionDelegate(lua_State* L, const lua::TypeObject& type,
                                              std::string_view methodName, const TypeList& paramTypes) {
    return ForType(L, &MakeGenericActionType, type, methodName, paramTypes);
}

// The overloads differ only in the second parameter: a type object leads to a static method, an
// lua::Any to a method of that value.
lua::Callback LuaHelper::CreateActionDelegate(lua_State* L, const lua::Any& target,
                                              std::string_view methodName, const TypeList& paramTypes) {
    return ForTarget(L, &MakeGenericActionType, target, methodName, paramTypes);
}

lua::Callback LuaHelper::CreateCallbackDelegate(lua_State* L, const lua::TypeObject& type,
                                                std::string_view methodName, const TypeList& paramTypes) {
    return ForType(L, &MakeGenericCallbackType, type, methodName, paramTypes);
}

lua::Callback LuaHelper::CreateCallbackDelegate(lua_State* L, const lua::Any& target,
                                                std::string_view methodName, const TypeList& paramTypes) {
    return ForTarget(L, &MakeGenericCallbackType, target, methodName, paramTypes);
}

// Calling this again for the same type gives the component already there, so scripts need not
// check first.
engine::Component* LuaHelper::AddMissingComponent(lua_State* L, engine::SceneObject& go,
                                                  const lua::TypeObject& cmpType) {
    return lua::GetOrAddComponentOfType(L, go, cmpType);
}
