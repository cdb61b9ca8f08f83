#pragma once

#include "Platform/Lua/Modules/SprotoSchema.h"

#include <string_view>

struct lua_State;

// Both raise a Lua error on bad input, so callers must hold no C++ object with a destructor.
namespace lua::sproto {

// Pushes the encoding of the table at tableIndex as a message of the given type. Fields are read
// with raw access; keys that are not fields of the type are ignored.
void Encode(lua_State* L, const Schema& schema, const Message& type, int tableIndex);

// Pushes the table decoded from bytes; tags the type does not know are skipped.
void Decode(lua_State* L, const Schema& schema, const Message& type, std::string_view bytes);

} // namespace lua::sproto
