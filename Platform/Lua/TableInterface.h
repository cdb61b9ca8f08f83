#pragma once

#include "Platform/Lua/Error.h"
#include "Platform/Lua/Reference.h"
#include "Platform/Lua/Stack.h"

#include <optional>
#include <string>
#include <string_view>

namespace lua {

// A Lua table that stands for a native interface: each operation calls the table's method of
// that name with the table as self. The method is looked up as scripts would (metatables and
// __index included), inside the protected call. Tied to its environment like every reference:
// after the environment is disposed each call fails as an ordinary error.
class TableInterface : public Reference {
public:
    TableInterface() = default;
    // Takes the table at idx; anything else gives an empty interface.
    static TableInterface FromStack(lua_State* L, int idx);

    // Calls table:method(); a missing method, a dead table or a Lua error comes back as an Error.
    std::optional<Error> TryInvoke(std::string_view method) const;
};

template <> struct Value<TableInterface> {
    static int Score(lua_State* L, int idx) { return lua_istable(L, idx) ? 2 : -1; }
    static TableInterface Get(lua_State* L, int idx) {
        if (!lua_istable(L, idx))
            detail::ThrowArgument(L, idx, "table");
        return TableInterface::FromStack(L, idx);
    }
    static void Push(lua_State* L, const TableInterface& value) {
        if (!value.PushTo(L))
            lua_pushnil(L);
    }
    static std::string Doc() { return "table"; }
};

} // namespace lua
