/*
 * Turns a Lua table into the bytes of a message, led by the schema's fields rather than by the
 * table's keys. Encode creates the output buffer and calls WriteMessage, which looks up each field
 * in the table and passes the value to WriteField; from there it reaches WriteElement, directly or
 * through WriteArray, and a nested table leads back to WriteMessage one level deeper. They share
 * one Encoder and make room through Reserve, which may move the buffer, so positions are kept as
 * offsets.
 */
#include "Platform/Lua/Modules/ModuleText.h"
#include "Platform/Lua/Modules/SprotoCodec.h"
#include "Platform/Lua/Modules/SprotoWire.h"

#include <lua.hpp>

#include <algorithm>
#include <cstring>

// The output grows in a Lua userdata kept at a fixed stack slot, so an error anywhere leaves
// nothing to clean up but garbage for the collector.

namespace lua::sproto {

namespace {

constexpr size_t kInitialCapacity = 256;
// A level holds up to three values at once: the field's value, an array element, and the new
// buffer while Reserve swaps it in.
constexpr int kStackPerLevel = 4;

// data points to the userdata at slot, and size never exceeds capacity. slot is an absolute index,
// since values come and go above it.
struct Encoder {
    lua_State* L;
    const Schema& schema;
    int slot;
    char* data;
    size_t size;
    size_t capacity;
};

// Growth at least doubles, so many small writes cost few copies: at size 250 and capacity 256,
// asking for 10 more gives 512, asking for 1000 more gives 1250.
void Reserve(Encoder& e, size_t extra) {
    if (e.capacity - e.size >= extra) {
        return;
    }
    size_t capacity = std::max(e.size + extra, e.capacity * 2);
    auto* grown = static_cast<char*>(lua_newuserdatauv(e.L, capacity, 0));
    std::memcpy(grown, e.data, e.size);
    // Until this line the old buffer stays anchored in its slot, so a collection during the
    // allocation cannot free it before the copy.
    lua_replace(e.L, e.slot);
    e.data = grown;
    e.capacity = capacity;
}

void WriteBytes(Encoder& e, const char* bytes, size_t count) {
    Reserve(e, count);
    std::memcpy(e.data + e.size, bytes, count);
    e.size += count;
}

// Seven bits go into each byte, lowest first, with the high bit set on all but the last: 300
// becomes AC 02.
void WriteVarint(Encoder& e, uint64_t value) {
    char bytes[wire::kMaxVarintSize];
    size_t count = 0;
    while (value >= 0x80) {
        bytes[count++] = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    bytes[count++] = static_cast<char>(value);
    WriteBytes(e, bytes, count);
}

void WriteKey(Encoder& e, const Field& field, uint64_t wireType) {
    WriteVarint(e, field.tag * wire::kKeyTagFactor + wireType);
}

// Little-endian whatever the host's byte order: 300 is stored as 2C 01 00 00.
void PutLength(char* at, uint64_t length) {
    for (size_t i = 0; i < wire::kLengthSize; ++i) {
        at[i] = static_cast<char>(length >> (8 * i) & 0xFF);
    }
}

// Reserves a length to be filled by EndLength once the delimited bytes are written.
size_t BeginLength(Encoder& e) {
    Reserve(e, wire::kLengthSize);
    size_t at = e.size;
    e.size += wire::kLengthSize;
    // An offset, because a pointer would dangle once a later write moves the buffer.
    return at;
}

void EndLength(Encoder& e, size_t at) {
    // The length leaves out its own four bytes: with at 10 and size 21 it is 7.
    uint64_t length = e.size - at - wire::kLengthSize;
    if (length > wire::kMaxLength) {
        luaL_error(e.L, moduletext::kTooLarge);
    }
    PutLength(e.data + at, length);
}

void WriteString(Encoder& e) {
    size_t size = 0;
    const char* bytes = lua_tolstring(e.L, -1, &size);
    if (size > wire::kMaxLength) {
        luaL_error(e.L, moduletext::kTooLarge);
    }
    char length[wire::kLengthSize];
    PutLength(length, size);
    WriteBytes(e, length, sizeof length);
    WriteBytes(e, bytes, size);
}

void WriteMessage(Encoder& e, const Message& type, int index, int depth);

const char* KindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Integer:
        return moduletext::kKindInteger;
    case FieldKind::Boolean:
        return moduletext::kKindBoolean;
    case FieldKind::String:
        return moduletext::kKindString;
    case FieldKind::Message:
        return moduletext::kKindTable;
    }
    return moduletext::kKindTable;
}

int LuaType(FieldKind kind) {
    switch (kind) {
    case FieldKind::Integer:
        return LUA_TNUMBER;
    case FieldKind::Boolean:
        return LUA_TBOOLEAN;
    case FieldKind::String:
        return LUA_TSTRING;
    case FieldKind::Message:
        return LUA_TTABLE;
    }
    return LUA_TNIL;
}

// Writes the value on top of the stack as the field's value (element 0) or as one element of its array.
void WriteElement(Encoder& e, const Message& type, const Field& field, lua_Integer element, int depth) {
    lua_State* L = e.L;
    // The type is compared before any conversion, because lua_tointegerx would accept the string
    // "12" and lua_tolstring would turn a number into a string.
    if (lua_type(L, -1) != LuaType(field.kind)) {
        if (element == 0) {
            luaL_error(L, moduletext::kFieldType, type.name.c_str(), field.name.c_str(), KindName(field.kind),
                       luaL_typename(L, -1));
        }
        luaL_error(L, moduletext::kElementType, type.name.c_str(), field.name.c_str(), element,
                   KindName(field.kind), luaL_typename(L, -1));
    }
    switch (field.kind) {
    case FieldKind::Integer: {
        int isInteger = 0;
        // A float with an integral value such as 3.0 passes; 3.5 does not.
        lua_Integer value = lua_tointegerx(L, -1, &isInteger);
        if (!isInteger) {
            luaL_error(L, moduletext::kNotInteger, type.name.c_str(), field.name.c_str());
        }
        WriteVarint(e, wire::ZigZag(value));
        break;
    }
    case FieldKind::Boolean:
        if (field.isArray) {
            char byte = lua_toboolean(L, -1) ? 1 : 0;
            WriteBytes(e, &byte, 1);
        } else {
            WriteVarint(e, lua_toboolean(L, -1) ? 1 : 0);
        }
        break;
    case FieldKind::String:
        WriteString(e);
        break;
    case FieldKind::Message:
        // The nested call pushes values of its own, so it needs an absolute index instead of -1.
        WriteMessage(e, e.schema.At(field.messageIndex), lua_absindex(L, -1), depth + 1);
        break;
    }
}

void WriteArray(Encoder& e, const Message& type, const Field& field, int depth) {
    lua_State* L = e.L;
    if (!lua_istable(L, -1)) {
        luaL_error(L, moduletext::kFieldType, type.name.c_str(), field.name.c_str(), moduletext::kKindTable,
                   luaL_typename(L, -1));
    }
    int array = lua_absindex(L, -1);
    auto count = static_cast<lua_Integer>(lua_rawlen(L, array));
    // An empty table still writes its key and a zero length, unlike a nil field, which writes
    // nothing.
    WriteKey(e, field, wire::kLengthWire);
    size_t length = BeginLength(e);
    for (lua_Integer i = 1; i <= count; ++i) {
        lua_rawgeti(L, array, i);
        WriteElement(e, type, field, i, depth);
        lua_pop(L, 1);
    }
    EndLength(e, length);
}

void WriteField(Encoder& e, const Message& type, const Field& field, int depth) {
    if (field.isArray) {
        WriteArray(e, type, field, depth);
        return;
    }
    bool delimited = field.kind == FieldKind::String || field.kind == FieldKind::Message;
    WriteKey(e, field, delimited ? wire::kLengthWire : wire::kVarintWire);
    WriteElement(e, type, field, 0, depth);
}

void WriteMessage(Encoder& e, const Message& type, int index, int depth) {
    lua_State* L = e.L;
    if (depth > wire::kMaxDepth) {
        luaL_error(L, moduletext::kTooDeep, wire::kMaxDepth);
    }
    luaL_checkstack(L, kStackPerLevel, moduletext::kStackFull);
    size_t length = BeginLength(e);
    // Fields go out in ascending tag order, as the schema keeps them. Raw access runs no __index
    // metamethod, and table keys that the schema does not name are ignored.
    for (const Field& field : type.fields) {
        lua_pushlstring(L, field.name.data(), field.name.size());
        if (lua_rawget(L, index) != LUA_TNIL) {
            WriteField(e, type, field, depth);
        }
        lua_pop(L, 1);
    }
    EndLength(e, length);
}

} // namespace

void Encode(lua_State* L, const Schema& schema, const Message& type, int tableIndex) {
    int table = lua_absindex(L, tableIndex);
    auto* initial = static_cast<char*>(lua_newuserdatauv(L, kInitialCapacity, 0));
    Encoder e{L, schema, lua_gettop(L), initial, 0, kInitialCapacity};
    WriteMessage(e, type, table, 1);
    // The bytes are copied into a Lua string while the buffer is still on the stack; removing the
    // buffer then leaves the string on top as the result.
    lua_pushlstring(L, e.data, e.size);
    lua_remove(L, e.slot);
}

} // namespace lua::sproto
