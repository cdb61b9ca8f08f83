/*
 * Turns values on a Lua stack into shared registry slots and pushes them back, refusing once the
 * owning environment is gone.
 */
#include "Platform/Lua/Reference.h"

namespace lua {

Reference Reference::FromStack(lua_State* L, int idx) {
    Reference reference;
    if (lua_isnoneornil(L, idx)) {
        return reference;
    }
    const void* identity = lua_topointer(L, idx);
    // luaL_ref pops the value it stores, so a copy goes up first and the caller's stack keeps its
    // height.
    lua_pushvalue(L, idx);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    reference.node = std::make_shared<const detail::ReferenceNode>(detail::Core::From(L).shared_from_this(),
                                                                   ref, identity);
    return reference;
}

bool Reference::Push() const {
    return Alive() && PushTo(node->core->State());
}

bool Reference::PushTo(lua_State* L) const {
    if (!Alive()) {
        return false;
    }
    PushRaw(L);
    return true;
}

} // namespace lua
