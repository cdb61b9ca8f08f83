#include "Scripts/LuaHost/Support/FrameCall.h"

#include "Platform/Lua/Names.h"

namespace {
// Registry key of the stack trace that the handler recorded for the failing call.
char tracebackKey;
} // namespace

int FrameCall::AddTraceback(lua_State* L) {
    if (!lua_isstring(L, 1)) {
        lua_pushfstring(L, lua::names::kErrorObject, luaL_typename(L, 1));
        lua_replace(L, 1);
    }
    luaL_traceback(L, L, nullptr, 1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &tracebackKey);
    lua_settop(L, 1);
    return 1;
}

std::optional<FrameCall::Error> FrameCall::Failed(lua_State* L) {
    Error error;
    size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    error.message = text ? std::string(text, size) : std::string();
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &tracebackKey) == LUA_TSTRING) {
        error.traceback = lua_tostring(L, -1);
    }
    lua_pushnil(L);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &tracebackKey);
    // The trace, the error and the handler.
    lua_pop(L, 3);
    return error;
}

std::optional<FrameCall::Error> FrameCall::Dead(const lua::Function& function) {
    return Error{function.Empty() ? lua::names::kDeadReference : lua::names::kDisposedEnvironment, {}};
}
