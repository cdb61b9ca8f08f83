#pragma once

#include "Platform/Lua/ClassInfo.h"
#include "Platform/Lua/Overload.h"

#include <lua5.4/lua.hpp>

#include <memory>
#include <string>

namespace lua::detail {

// Gives a class its metatable, member tables and namespace entry (once) under the given name.
void SetUpClass(lua_State* L, ClassInfo& info, const std::string& name, bool valueType);
// Creates the metatable of a class (registered or not yet) unless it exists.
void EnsureMetatable(lua_State* L, ClassInfo& info);
// Makes members missing on info resolve on base.
void SetBase(lua_State* L, ClassInfo& info, ClassInfo& base, void* (*toBase)(void*));
// Adds an overload under name to one of info's tables (a new name or a further overload).
void AddOverload(lua_State* L, ClassInfo& info, Table table, const std::string& name,
                 std::unique_ptr<Overload> overload);
// Sets a plain value (an enum constant) in the class table, taken from the top of the stack.
void SetConstant(lua_State* L, ClassInfo& info, const std::string& name);
// Pushes the class table of info (nil when it has none).
void PushClassTable(lua_State* L, const ClassInfo& info);
// The class behind a class table at idx, or null.
ClassInfo* ClassOfTable(lua_State* L, int idx);

} // namespace lua::detail
