/*
 * Converts Lua values to JSON and back by walking nested tables depth first. Reading rejects what
 * JSON cannot hold by throwing, and each level pops its own slots before passing an exception on.
 * Writing does not reject: a value without a Lua counterpart, or one the stack has no room for,
 * becomes nil.
 */
#include "Platform/Lua/Json.h"

namespace lua {
namespace {

// Stack slots one level of nesting needs (key, value, and a copy of the key).
constexpr int kSlotsPerLevel = 4;

nlohmann::json ToJson(lua_State* L, int idx, int depth) {
    // Made absolute, since the pushes below would shift a relative index.
    idx = lua_absindex(L, idx);
    switch (lua_type(L, idx)) {
    case LUA_TNIL:
        return nullptr;
    case LUA_TBOOLEAN:
        return lua_toboolean(L, idx) != 0;
    case LUA_TNUMBER:
        // Keeps the subtypes apart: 3 stays an integer and 3.0 a float.
        if (lua_isinteger(L, idx)) {
            return static_cast<int64_t>(lua_tointeger(L, idx));
        }
        return static_cast<double>(lua_tonumber(L, idx));
    case LUA_TSTRING: {
        size_t size = 0;
        const char* text = lua_tolstring(L, idx, &size);
        return std::string(text, size);
    }
    case LUA_TTABLE:
        break;
    default:
        detail::ThrowArgument(L, idx, names::kPlainValues);
    }
    // Also ends the recursion for a table that contains itself. With a limit of N, N nested tables
    // pass and one more is refused.
    if (depth >= Value<nlohmann::json>::kMaxDepth || !lua_checkstack(L, kSlotsPerLevel)) {
        detail::ThrowArgument(L, idx, names::kShallowerTable);
    }
    size_t length = lua_rawlen(L, idx);
    size_t count = 0;
    lua_pushnil(L);
    while (lua_next(L, idx)) {
        ++count;
        lua_pop(L, 1);
    }
    // {10, 20} has two entries and length 2, so it becomes an array. {10, x = 1} has two entries
    // but length 1, so it becomes an object with the keys "1" and "x". An empty table becomes an
    // object.
    if (count > 0 && count == length) {
        nlohmann::json array = nlohmann::json::array();
        for (size_t i = 1; i <= length; ++i) {
            lua_rawgeti(L, idx, static_cast<lua_Integer>(i));
            nlohmann::json item;
            try {
                item = ToJson(L, -1, depth + 1);
            } catch (...) {
                lua_pop(L, 1);
                throw;
            }
            lua_pop(L, 1);
            array.push_back(std::move(item));
        }
        return array;
    }
    nlohmann::json object = nlohmann::json::object();
    lua_pushnil(L);
    while (lua_next(L, idx)) {
        std::string key;
        if (lua_type(L, -2) == LUA_TSTRING) {
            key = lua_tostring(L, -2);
        } else if (lua_type(L, -2) == LUA_TNUMBER) {
            // lua_tostring changes a number in place, which would confuse lua_next, so a copy is
            // converted.
            lua_pushvalue(L, -2);
            key = lua_tostring(L, -1);
            lua_pop(L, 1);
        } else {
            lua_pop(L, 2);
            detail::ThrowArgument(L, idx, names::kTextKeys);
        }
        nlohmann::json item;
        try {
            item = ToJson(L, -1, depth + 1);
        } catch (...) {
            // Both the value and the traversal key are still on the stack.
            lua_pop(L, 2);
            throw;
        }
        // The keys 1 and "1" meet here as the same text; the one visited later wins.
        object[key] = std::move(item);
        lua_pop(L, 1);
    }
    return object;
}

// Leaves exactly one value on the stack on every path, which the table stores below rely on.
void FromJson(lua_State* L, const nlohmann::json& value) {
    if (!lua_checkstack(L, kSlotsPerLevel)) {
        lua_pushnil(L);
        return;
    }
    switch (value.type()) {
    case nlohmann::json::value_t::boolean:
        lua_pushboolean(L, value.get<bool>());
        return;
    case nlohmann::json::value_t::number_integer:
        lua_pushinteger(L, value.get<int64_t>());
        return;
    case nlohmann::json::value_t::number_unsigned:
        // An unsigned value can exceed lua_Integer, so it goes through the uint64_t conversion
        // instead of a plain cast.
        Value<uint64_t>::Push(L, value.get<uint64_t>());
        return;
    case nlohmann::json::value_t::number_float:
        lua_pushnumber(L, value.get<double>());
        return;
    case nlohmann::json::value_t::string: {
        const auto& text = value.get_ref<const std::string&>();
        lua_pushlstring(L, text.data(), text.size());
        return;
    }
    case nlohmann::json::value_t::array: {
        lua_createtable(L, static_cast<int>(value.size()), 0);
        lua_Integer i = 0;
        // Lua positions start at 1. A null item stores nil but still uses its position: [5, null,
        // 7] fills 1 and 3.
        for (const auto& item : value) {
            FromJson(L, item);
            lua_rawseti(L, -2, ++i);
        }
        return;
    }
    case nlohmann::json::value_t::object:
        lua_createtable(L, 0, static_cast<int>(value.size()));
        for (const auto& [key, item] : value.items()) {
            lua_pushlstring(L, key.data(), key.size());
            // The value lands above its key, as lua_rawset needs; a null member leaves no entry.
            FromJson(L, item);
            lua_rawset(L, -3);
        }
        return;
    default:
        lua_pushnil(L);
        return;
    }
}

} // namespace

nlohmann::json Value<nlohmann::json>::Get(lua_State* L, int idx) {
    return ToJson(L, idx, 0);
}

void Value<nlohmann::json>::Push(lua_State* L, const nlohmann::json& value) {
    FromJson(L, value);
}

} // namespace lua
