#pragma once

#include "Platform/Lua/Modules/ModuleText.h"

struct lua_State;

// Opening functions of the project's own native Lua modules, registered by the host as built-ins
// under lua::moduletext::kCryptModule and lua::moduletext::kSprotoCoreModule. Each leaves its
// module table on the stack, like any Lua C module.
//
// crypt: base64encode(s), hexencode(s) -> text; base64decode(t), hexdecode(t) -> bytes, or nil and a
// message for invalid text; md5(s), sha1(s), sha256(s) -> binary digest; hmacsha256(key, s) ->
// binary MAC; randomkey(n) -> n bytes (1 to 1024) from OpenSSL's CSPRNG.
//
// sproto.core: parse(text) -> schema; encode(schema, typename, table) -> bytes;
// decode(schema, typename, bytes) -> table. Schema text and wire format: docs/formats.md.
// Argument, schema and wire errors of both modules are Lua errors.
extern "C" {
int luaopen_crypt(lua_State* L);
int luaopen_sproto_core(lua_State* L);
}
