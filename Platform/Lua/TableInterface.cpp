#include "Platform/Lua/TableInterface.h"

#include "Platform/Lua/Core.h"
#include "Platform/Lua/InterfaceNames.h"
#include "Platform/Lua/Names.h"

#include <string>

namespace lua {

namespace {

// Runs in protected mode: [table, name] → table:name(). An __index that fails raises here,
// inside the call, never at the native caller.
int CallMethod(lua_State* L) {
    lua_getfield(L, 1, lua_tostring(L, 2));
    if (!lua_isfunction(L, -1))
        return luaL_error(L, names::kMissingMethod, lua_tostring(L, 2));
    lua_pushvalue(L, 1);
    lua_call(L, 1, 0);
    return 0;
}

// Pushes the handler, the C function, the table and the name, then calls; the stack is balanced after.
std::optional<Error> Run(const Reference& table, lua_CFunction function, std::string_view method) {
    if (!table.Alive())
        return Error(table.Empty() ? names::kDeadReference : names::kDisposedEnvironment);
    std::shared_ptr<detail::Core> core = table.CorePointer();
    lua_State* L = core->State();
    detail::CallScope scope(core);
    if (!lua_checkstack(L, 4))
        return Error(names::kStackExhausted);
    core->PushMessageHandler();
    lua_pushcfunction(L, function);
    table.PushTo(L);
    lua_pushlstring(L, method.data(), method.size());
    return core->ProtectedCall(2, 0);
}

} // namespace

TableInterface TableInterface::FromStack(lua_State* L, int idx) {
    TableInterface table;
    if (lua_istable(L, idx))
        static_cast<Reference&>(table) = Reference::FromStack(L, idx);
    return table;
}

std::optional<Error> TableInterface::TryInvoke(std::string_view method) const {
    return Run(*this, CallMethod, method);
}

} // namespace lua
