#include "Platform/Lua/Modules/LuaModules.h"
#include "Platform/Lua/Modules/SprotoCodec.h"
#include "Platform/Lua/Modules/SprotoSchema.h"

#include <lua.hpp>

#include <cstdio>
#include <new>

// A schema lives in a userdata that owns a heap Schema; its __gc deletes it. Parsing runs in an
// inner scope that ends before any Lua error is raised. Through the debug library a script can call
// __gc by hand, also from a finalizer that runs in the middle of an encode or a decode: the schema
// is then deleted when the last call using it returns.

namespace {

using lua::sproto::Message;
using lua::sproto::Schema;
using lua::sproto::SchemaError;
namespace text = lua::moduletext;

constexpr size_t kErrorSize = 256;

struct SchemaSlot {
    Schema* schema = nullptr;
    int users = 0;
    bool collected = false;
};

SchemaSlot* CheckSlot(lua_State* L) {
    return static_cast<SchemaSlot*>(luaL_checkudata(L, 1, text::kSchemaMetatable));
}

void DeleteWhenUnused(SchemaSlot& slot) {
    if (slot.collected && slot.users == 0) {
        delete slot.schema;
        slot.schema = nullptr;
    }
}

// Fills message and returns false when the text is not a schema; never throws.
bool BuildSchema(std::string_view source, Schema** slot, char (&message)[kErrorSize]) noexcept {
    try {
        SchemaError error;
        std::optional<Schema> schema = Schema::Parse(source, error);
        if (!schema) {
            std::snprintf(message, kErrorSize, text::kSchemaError, error.line, error.message.c_str());
            return false;
        }
        *slot = new Schema(std::move(*schema));
        return true;
    } catch (const std::bad_alloc&) {
        std::snprintf(message, kErrorSize, "%s", text::kOutOfMemory);
        return false;
    }
}

int ParseLua(lua_State* L) {
    size_t size = 0;
    const char* source = luaL_checklstring(L, 1, &size);
    auto* slot = new (lua_newuserdatauv(L, sizeof(SchemaSlot), 0)) SchemaSlot;
    luaL_setmetatable(L, text::kSchemaMetatable);
    char message[kErrorSize];
    if (!BuildSchema({source, size}, &slot->schema, message)) {
        return luaL_error(L, "%s", message);
    }
    return 1;
}

int CollectSchema(lua_State* L) {
    SchemaSlot* slot = CheckSlot(L);
    slot->collected = true;
    DeleteWhenUnused(*slot);
    return 0;
}

const Schema& CheckSchema(lua_State* L) {
    const SchemaSlot* slot = CheckSlot(L);
    if (slot->schema == nullptr || slot->collected) {
        luaL_error(L, text::kSchemaDisposed);
    }
    return *slot->schema;
}

// Runs body on copies of the arguments in a protected call, with the schema counted as in use.
// The originals stay on this stack, so the schema's userdata outlives the call.
template <lua_CFunction body> int WhileInUse(lua_State* L) {
    SchemaSlot* slot = CheckSlot(L);
    const int count = lua_gettop(L);
    luaL_checkstack(L, count + 1, nullptr);
    lua_pushcfunction(L, body);
    for (int i = 1; i <= count; ++i) {
        lua_pushvalue(L, i);
    }
    ++slot->users;
    const int status = lua_pcall(L, count, 1, 0);
    --slot->users;
    DeleteWhenUnused(*slot);
    if (status != LUA_OK) {
        return lua_error(L);
    }
    return 1;
}

const Message& CheckType(lua_State* L, const Schema& schema) {
    size_t size = 0;
    const char* name = luaL_checklstring(L, 2, &size);
    const Message* type = schema.Find({name, size});
    if (type == nullptr) {
        luaL_error(L, text::kUnknownType, name);
    }
    return *type;
}

int EncodeLua(lua_State* L) {
    const Schema& schema = CheckSchema(L);
    const Message& type = CheckType(L, schema);
    luaL_checktype(L, 3, LUA_TTABLE);
    lua::sproto::Encode(L, schema, type, 3);
    return 1;
}

int DecodeLua(lua_State* L) {
    const Schema& schema = CheckSchema(L);
    const Message& type = CheckType(L, schema);
    size_t size = 0;
    const char* bytes = luaL_checklstring(L, 3, &size);
    lua::sproto::Decode(L, schema, type, {bytes, size});
    return 1;
}

const luaL_Reg kSprotoFunctions[] = {
    {text::kSprotoParse, ParseLua},
    {text::kSprotoEncode, WhileInUse<EncodeLua>},
    {text::kSprotoDecode, WhileInUse<DecodeLua>},
    {nullptr, nullptr},
};

} // namespace

extern "C" int luaopen_sproto_core(lua_State* L) {
    if (luaL_newmetatable(L, text::kSchemaMetatable)) {
        lua_pushcfunction(L, CollectSchema);
        lua_setfield(L, -2, text::kGcField);
        lua_pushstring(L, text::kSchemaHidden);
        lua_setfield(L, -2, text::kMetatableField);
    }
    lua_pop(L, 1);
    luaL_newlib(L, kSprotoFunctions);
    return 1;
}
