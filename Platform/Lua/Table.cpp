/*
 * Reads and writes a Lua table through the stack of its state. The keyed lookups push one value
 * and report its Lua type, then TakeTop turns it into a native result and pops it. The public
 * methods put the stack back as they found it; on a dead reference, whose State() is null, they
 * return an empty result or do nothing.
 */
#include "Platform/Lua/Table.h"

namespace lua {

Table Table::FromStack(lua_State* L, int idx) {
    Table table;
    // Fills only the Reference part and does not check the type; the GetTable methods test for
    // LUA_TTABLE before they come here.
    static_cast<Reference&>(table) = Reference::FromStack(L, idx);
    return table;
}

int Table::PushField(std::string_view key) const {
    lua_State* L = State();
    if (!L) {
        return LUA_TNONE;
    }
    Push();
    lua_pushlstring(L, key.data(), key.size());
    int type = lua_rawget(L, -2);
    lua_remove(L, -2);
    return type;
}

int Table::PushPath(std::initializer_list<std::string_view> path) const {
    lua_State* L = State();
    if (!L || path.size() == 0) {
        return LUA_TNONE;
    }
    Push();
    int type = LUA_TTABLE;
    for (std::string_view key : path) {
        // A step into something that is not a table ends as nil: for {"a", "b"} with a = 5, the 5
        // is popped and nil pushed in its place. The last value is not tested and can be of any
        // type.
        if (type != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_pushnil(L);
            return LUA_TNIL;
        }
        lua_pushlstring(L, key.data(), key.size());
        type = lua_rawget(L, -2);
        lua_remove(L, -2);
    }
    return type;
}

namespace {
template <class T>
std::optional<T> TakeTop(lua_State* L, int type, int expected, T (*make)(lua_State*, int)) {
    // Nothing was pushed, so a pop here would remove a value that belongs to the caller, and L may
    // be null.
    if (type == LUA_TNONE) {
        return std::nullopt;
    }
    std::optional<T> value;
    if (type == expected) {
        value = make(L, -1);
    }
    // Popped on a type mismatch too, and only after make has read the slot.
    lua_pop(L, 1);
    return value;
}
} // namespace

std::optional<Function> Table::GetFunction(std::string_view key) const {
    return TakeTop<Function>(State(), PushField(key), LUA_TFUNCTION, &Function::FromStack);
}

std::optional<Table> Table::GetTable(std::string_view key) const {
    return TakeTop<Table>(State(), PushField(key), LUA_TTABLE, &Table::FromStack);
}

std::optional<Function> Table::GetFunction(std::initializer_list<std::string_view> path) const {
    return TakeTop<Function>(State(), PushPath(path), LUA_TFUNCTION, &Function::FromStack);
}

std::optional<Table> Table::GetTable(std::initializer_list<std::string_view> path) const {
    return TakeTop<Table>(State(), PushPath(path), LUA_TTABLE, &Table::FromStack);
}

std::optional<double> Table::GetNumber(std::string_view key) const {
    return TakeTop<double>(State(), PushField(key), LUA_TNUMBER,
                           [](lua_State* L, int idx) { return static_cast<double>(lua_tonumber(L, idx)); });
}

std::optional<std::string> Table::GetString(std::string_view key) const {
    return TakeTop<std::string>(State(), PushField(key), LUA_TSTRING, [](lua_State* L, int idx) {
        size_t size = 0;
        const char* text = lua_tolstring(L, idx, &size);
        return std::string(text, size);
    });
}

Any Table::Get(std::string_view key) const {
    int type = PushField(key);
    return TakeTop<Any>(State(), type, type, &Any::FromStack).value_or(Any());
}

Any Table::Get(lua_Integer index) const {
    lua_State* L = State();
    if (!L) {
        return {};
    }
    Push();
    lua_rawgeti(L, -1, index);
    Any value = Any::FromStack(L, -1);
    lua_pop(L, 2);
    return value;
}

void Table::Set(std::string_view key, const Any& value) const {
    lua_State* L = State();
    if (!L) {
        return;
    }
    Push();
    lua_pushlstring(L, key.data(), key.size());
    value.Push(L);
    // lua_rawset takes the value from the top and the key below it, with the table at -3; a pushed
    // nil removes the key.
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

size_t Table::Length() const {
    lua_State* L = State();
    if (!L) {
        return 0;
    }
    Push();
    size_t length = lua_rawlen(L, -1);
    lua_pop(L, 1);
    return length;
}

void Table::ForEach(const std::function<void(const Any& key, const Any& value)>& visit) const {
    lua_State* L = State();
    if (!L) {
        return;
    }
    // Restores the stack even when the visitor throws.
    struct Restore {
        lua_State* L;
        int top;
        ~Restore() { lua_settop(L, top); }
    } restore{L, lua_gettop(L)};
    Push();
    int table = lua_gettop(L);
    lua_pushnil(L);
    // lua_next takes the previous key from the top, so only the value is popped before the visit,
    // and the visitor must leave the stack level. Under Lua's rules it may clear fields during the
    // walk but must not add new ones.
    while (lua_next(L, table)) {
        Any key = Any::FromStack(L, -2);
        Any value = Any::FromStack(L, -1);
        lua_pop(L, 1);
        visit(key, value);
    }
}

} // namespace lua
