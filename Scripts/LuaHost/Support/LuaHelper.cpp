#include "Scripts/LuaHost/Support/LuaHelper.h"

const lua::TypeObject& LuaHelper::MakeGenericCallbackType(lua_State* L, const TypeList& paramTypes) {
    return lua::TypeObject::Callback(L, paramTypes);
}
