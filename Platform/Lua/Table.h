#pragma once

#include "Platform/Lua/Any.h"
#include "Platform/Lua/Function.h"
#include "Platform/Lua/Reference.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace lua {

// A Lua table held by native code. Lookups are raw (no metamethods run), so they never raise.
class Table : public Reference {
public:
    Table() = default;
    static Table FromStack(lua_State* L, int idx);

    std::optional<Function> GetFunction(std::string_view key) const;
    std::optional<Table> GetTable(std::string_view key) const;
    std::optional<double> GetNumber(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    Any Get(std::string_view key) const;
    Any Get(lua_Integer index) const;
    // Follows tables along the path: {"Module", "Sub", "Function"}.
    std::optional<Function> GetFunction(std::initializer_list<std::string_view> path) const;
    std::optional<Table> GetTable(std::initializer_list<std::string_view> path) const;

    void Set(std::string_view key, const Any& value) const;

    // The raw length (the border of the sequence part).
    size_t Length() const;
    // Visits every pair; the order is Lua's.
    void ForEach(const std::function<void(const Any& key, const Any& value)>& visit) const;

private:
    // Pushes the value under key and returns its Lua type; LUA_TNONE (nothing pushed) when dead.
    int PushField(std::string_view key) const;
    int PushPath(std::initializer_list<std::string_view> path) const;
};

} // namespace lua
