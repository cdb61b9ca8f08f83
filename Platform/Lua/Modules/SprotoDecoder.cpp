#include "Platform/Lua/Modules/ModuleText.h"
#include "Platform/Lua/Modules/SprotoCodec.h"
#include "Platform/Lua/Modules/SprotoWire.h"

#include <lua.hpp>

// Every read is checked against the end of its enclosing delimited range before it happens.

namespace lua::sproto {

namespace {

constexpr int kStackPerLevel = 4;
constexpr uint8_t kVarintMore = 0x80;
constexpr uint8_t kLastVarintByteMax = 1;

struct Range {
    const unsigned char* at;
    const unsigned char* end;
};

struct Decoder {
    lua_State* L;
    const Schema& schema;
};

size_t Remaining(const Range& range) {
    return static_cast<size_t>(range.end - range.at);
}

uint64_t ReadVarint(Decoder& d, Range& range, const Message& type) {
    uint64_t value = 0;
    for (size_t i = 0; i < wire::kMaxVarintSize; ++i) {
        if (range.at == range.end) {
            luaL_error(d.L, moduletext::kTruncated, type.name.c_str());
        }
        uint8_t byte = *range.at++;
        if (i == wire::kMaxVarintSize - 1 && byte > kLastVarintByteMax) {
            break;
        }
        value |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & kVarintMore) == 0) {
            return value;
        }
    }
    luaL_error(d.L, moduletext::kBadVarint, type.name.c_str());
    return 0;
}

// Reads a length and returns the range it delimits, leaving range after it.
Range ReadDelimited(Decoder& d, Range& range, const Message& type) {
    if (Remaining(range) < wire::kLengthSize) {
        luaL_error(d.L, moduletext::kTruncated, type.name.c_str());
    }
    size_t length = 0;
    for (size_t i = 0; i < wire::kLengthSize; ++i) {
        length |= static_cast<size_t>(range.at[i]) << (8 * i);
    }
    range.at += wire::kLengthSize;
    if (Remaining(range) < length) {
        luaL_error(d.L, moduletext::kTruncated, type.name.c_str());
    }
    Range inner{range.at, range.at + length};
    range.at += length;
    return inner;
}

void PushBoolean(Decoder& d, const Message& type, const Field& field, uint64_t value) {
    if (value > 1) {
        luaL_error(d.L, moduletext::kBadBoolean, type.name.c_str(), field.name.c_str(),
                   static_cast<lua_Integer>(value));
    }
    lua_pushboolean(d.L, value == 1);
}

void PushBody(Decoder& d, const Message& type, Range body, int depth);

void PushMessage(Decoder& d, const Field& field, Range& range, const Message& outer, int depth) {
    Range body = ReadDelimited(d, range, outer);
    PushBody(d, d.schema.At(field.messageIndex), body, depth + 1);
}

void PushArray(Decoder& d, const Message& type, const Field& field, Range items, int depth) {
    lua_State* L = d.L;
    lua_newtable(L);
    lua_Integer count = 0;
    while (items.at != items.end) {
        switch (field.kind) {
        case FieldKind::Integer:
            lua_pushinteger(L, wire::UnZigZag(ReadVarint(d, items, type)));
            break;
        case FieldKind::Boolean:
            PushBoolean(d, type, field, *items.at++);
            break;
        case FieldKind::String: {
            Range bytes = ReadDelimited(d, items, type);
            lua_pushlstring(L, reinterpret_cast<const char*>(bytes.at), Remaining(bytes));
            break;
        }
        case FieldKind::Message:
            PushMessage(d, field, items, type, depth);
            break;
        }
        lua_rawseti(L, -2, ++count);
    }
}

// Pushes the value of a known field, or raises when its wire type does not fit the field.
void PushField(Decoder& d, const Message& type, const Field& field, uint64_t wireType, Range& range,
               int depth) {
    bool delimited = field.isArray || field.kind == FieldKind::String || field.kind == FieldKind::Message;
    if (wireType != (delimited ? wire::kLengthWire : wire::kVarintWire)) {
        luaL_error(d.L, moduletext::kBadWire, type.name.c_str(), field.name.c_str(),
                   static_cast<int>(wireType));
    }
    if (field.isArray) {
        PushArray(d, type, field, ReadDelimited(d, range, type), depth);
        return;
    }
    switch (field.kind) {
    case FieldKind::Integer:
        lua_pushinteger(d.L, wire::UnZigZag(ReadVarint(d, range, type)));
        break;
    case FieldKind::Boolean:
        PushBoolean(d, type, field, ReadVarint(d, range, type));
        break;
    case FieldKind::String: {
        Range bytes = ReadDelimited(d, range, type);
        lua_pushlstring(d.L, reinterpret_cast<const char*>(bytes.at), Remaining(bytes));
        break;
    }
    case FieldKind::Message:
        PushMessage(d, field, range, type, depth);
        break;
    }
}

void Skip(Decoder& d, const Message& type, uint64_t wireType, Range& range) {
    if (wireType == wire::kVarintWire) {
        ReadVarint(d, range, type);
    } else {
        ReadDelimited(d, range, type);
    }
}

void PushBody(Decoder& d, const Message& type, Range body, int depth) {
    lua_State* L = d.L;
    if (depth > wire::kMaxDepth) {
        luaL_error(L, moduletext::kTooDeep, wire::kMaxDepth);
    }
    luaL_checkstack(L, kStackPerLevel, moduletext::kStackFull);
    lua_newtable(L);
    while (body.at != body.end) {
        uint64_t key = ReadVarint(d, body, type);
        uint64_t wireType = key % wire::kKeyTagFactor;
        if (wireType != wire::kVarintWire && wireType != wire::kLengthWire) {
            luaL_error(L, moduletext::kUnknownWire, static_cast<int>(wireType), type.name.c_str());
        }
        const Field* field = type.FindByTag(key / wire::kKeyTagFactor);
        if (field == nullptr) {
            Skip(d, type, wireType, body);
            continue;
        }
        PushField(d, type, *field, wireType, body, depth);
        lua_setfield(L, -2, field->name.c_str());
    }
}

} // namespace

void Decode(lua_State* L, const Schema& schema, const Message& type, std::string_view bytes) {
    Decoder d{L, schema};
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    Range all{begin, begin + bytes.size()};
    Range body = ReadDelimited(d, all, type);
    if (all.at != all.end) {
        luaL_error(L, moduletext::kTrailing, static_cast<lua_Integer>(Remaining(all)));
    }
    PushBody(d, type, body, 1);
}

} // namespace lua::sproto
