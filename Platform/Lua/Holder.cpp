/*
 * Recognizes the userdata that stand for native objects and keeps the identity cache that maps an
 * object's address or id to its userdata. Lookups, ownership changes and sweeps all pass through
 * ToHolder, which checks a metatable tag and a per-process random mark before the memory is used
 * as a Holder. The cache and the metatables live in the Lua registry, so each state has its own.
 */
#include "Platform/Lua/Holder.h"

#include "Platform/Lua/ClassSetup.h"

#include <cstring>
#include <random>

namespace lua::detail {

HolderMark TheHolderMark() {
    static const HolderMark mark = [] {
        std::random_device device;
        // Never zero: a cleared mark must not match.
        return ((HolderMark{device()} << 32) | device()) | 1u;
    }();
    return mark;
}

namespace {
// Where the mark of the userdata at idx lies, or null when it is too small to be a holder.
char* MarkOf(lua_State* L, int idx) {
    // The mark fills the last bytes, so the block's length finds it whatever the holder's type: an
    // 8-byte mark in a 48-byte block starts at 40.
    const size_t length = lua_rawlen(L, idx);
    if (length < sizeof(Holder) + sizeof(HolderMark)) {
        return nullptr;
    }
    return static_cast<char*>(lua_touserdata(L, idx)) + length - sizeof(HolderMark);
}
} // namespace

// From here on ToHolder returns null for this userdata. The index must hold a full userdata, as
// its type is not checked here.
void ClearHolderMark(lua_State* L, int idx) {
    if (char* mark = MarkOf(L, idx)) {
        std::memset(mark, 0, sizeof(HolderMark));
    }
}

Holder* ToHolder(lua_State* L, int idx) {
    if (lua_type(L, idx) != LUA_TUSERDATA || !lua_getmetatable(L, idx)) {
        return nullptr;
    }
    // A failed lookup pushes nil too, so two slots are popped either way, and a relative idx is
    // right again for MarkOf.
    bool ours = lua_rawgetp(L, -1, &kHolderTag) != LUA_TNIL;
    lua_pop(L, 2);
    const char* mark = ours ? MarkOf(L, idx) : nullptr;
    HolderMark value = 0;
    if (mark) {
        // Copied bytewise because the mark's place need not be aligned for its type.
        std::memcpy(&value, mark, sizeof(value));
    }
    return mark && value == TheHolderMark() ? static_cast<Holder*>(lua_touserdata(L, idx)) : nullptr;
}

void PushMetatable(lua_State* L, const ClassInfo* info) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, info) != LUA_TTABLE) {
        // A class that crosses before (or without) its registration still gets its metatable.
        lua_pop(L, 1);
        EnsureMetatable(L, *const_cast<ClassInfo*>(info));
        lua_rawgetp(L, LUA_REGISTRYINDEX, info);
    }
}

namespace {
// Expects the cache table with the looked-up value above it. A hit leaves only the userdata, a
// miss leaves neither. The class is compared because objects of different classes can have the
// same address, for example an object and its first member.
bool PushCachedTop(lua_State* L, const ClassInfo* info) {
    Holder* holder = ToHolder(L, -1);
    if (holder && holder->info == info) {
        lua_remove(L, -2);
        return true;
    }
    lua_pop(L, 2);
    return false;
}
} // namespace

bool PushCached(lua_State* L, const void* key, const ClassInfo* info) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kCacheTag);
    lua_rawgetp(L, -1, key);
    return PushCachedTop(L, info);
}

// Ids share the table with addresses without clashing: an integer and a light userdata are
// different Lua keys.
bool PushCachedId(lua_State* L, lua_Integer id, const ClassInfo* info) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kCacheTag);
    lua_rawgeti(L, -1, id);
    return PushCachedTop(L, info);
}

void Cache(lua_State* L, const void* key) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kCacheTag);
    lua_pushvalue(L, -2);
    lua_rawsetp(L, -2, key);
    lua_pop(L, 1);
}

void CacheId(lua_State* L, lua_Integer id) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kCacheTag);
    lua_pushvalue(L, -2);
    lua_rawseti(L, -2, id);
    lua_pop(L, 1);
}

// The first owner stays; a value that is not an ObjectHolder is left alone.
void Adopt(lua_State* L, int idx, std::shared_ptr<const void> owner) {
    if (auto* holder = dynamic_cast<ObjectHolder*>(ToHolder(L, idx)); holder && !holder->owner) {
        holder->owner = std::move(owner);
    }
}

std::shared_ptr<const void> OwnerAt(lua_State* L, int idx) {
    auto* holder = dynamic_cast<ObjectHolder*>(ToHolder(L, idx));
    return holder ? holder->owner : nullptr;
}

int SweepCache(lua_State* L) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kCacheTag);
    int cache = lua_gettop(L);
    lua_newtable(L);
    int dead = lua_gettop(L);
    int count = 0;
    lua_pushnil(L);
    while (lua_next(L, cache)) {
        Holder* holder = ToHolder(L, -1);
        lua_pop(L, 1);
        // Keys are only gathered here; the cache is changed after the traversal ends.
        if (holder && !holder->Get()) {
            lua_pushvalue(L, -1);
            lua_rawseti(L, dead, ++count);
        }
    }
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, dead, i);
        lua_pushnil(L);
        lua_rawset(L, cache);
    }
    lua_pop(L, 2);
    return count;
}

} // namespace lua::detail
