#include "Platform/Lua/Delegate.h"

namespace lua::detail {
namespace {

// Upvalues: the entries. Errors go on to the caller as Lua errors; nothing native lives here.
int CallEntries(lua_State* L) {
    int args = lua_gettop(L);
    for (int i = 1; lua_type(L, lua_upvalueindex(i)) == LUA_TFUNCTION; ++i) {
        lua_pushvalue(L, lua_upvalueindex(i));
        for (int a = 1; a <= args; ++a) {
            lua_pushvalue(L, a);
        }
        lua_call(L, args, 0);
    }
    return 0;
}

} // namespace

void PushInvocationList(lua_State* L, const InvocationList& list) {
    auto snapshot = list.Snapshot();
    if (!snapshot || snapshot->empty()) {
        lua_pushnil(L);
        return;
    }
    if (snapshot->size() == 1) {
        Value<Function>::Push(L, snapshot->front());
        return;
    }
    for (const Function& function : *snapshot) {
        Value<Function>::Push(L, function);
    }
    lua_pushcclosure(L, CallEntries, static_cast<int>(snapshot->size()));
}

} // namespace lua::detail
