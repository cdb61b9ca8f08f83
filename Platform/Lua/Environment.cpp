#include "Platform/Lua/Environment.h"

#include "Platform/Lua/Collections.h"
#include "Platform/Lua/Holder.h"
#include "Platform/Lua/Names.h"
#include "Platform/Lua/TypeObject.h"

#include "Platform/Engine/MainThread.h"

#include <exception>

namespace lua {
namespace {

constexpr int kCustomSearcherSlot = 2;
// The chunk, the message handler and the error.
constexpr int kCallSlots = 3;
// Source text only: what DoString accepts whatever the environment allows.
constexpr const char* kTextChunks = "t";

// Runs the loader; on success pushes the bytes and the chunk name. Returns 1 found, 0 none (the
// miss text waits in the core's failure text), -1 failure (the message waits there).
int RunLoader(lua_State* L) {
    try {
        const auto& loader =
            detail::Core::From(L).LoaderAt(static_cast<int>(lua_tointeger(L, lua_upvalueindex(1))));
        std::string name = lua_tostring(L, 1);
        std::optional<std::string> bytes = loader.load(name);
        if (!bytes) {
            detail::Core::From(L).SetFailure(
                (loader.miss ? loader.miss(name) : Format(names::kLoaderNone, lua_tostring(L, 1))).c_str());
            return 0;
        }
        lua_pushlstring(L, bytes->data(), bytes->size());
        lua_pushstring(L, Format(names::kLoaderChunk, name.c_str()).c_str());
        return 1;
    } catch (const std::exception& e) {
        detail::Core::From(L).SetFailure(e.what());
    } catch (...) {
        detail::Core::From(L).SetFailure(names::kUnknownException);
    }
    return -1;
}

// Loads and runs one chunk; `binaryAllowed` lets precompiled chunks in when the environment allows them.
std::optional<Error> LoadAndRun(const std::shared_ptr<detail::Core>& core, std::string_view bytes,
                                const std::string& chunkName, bool binaryAllowed) {
    lua_State* L = core->State();
    if (!L) {
        return Error(names::kDisposedEnvironment);
    }
    if (!lua_checkstack(L, kCallSlots)) {
        return Error(names::kStackExhausted);
    }
    // The scope owns the core for the chunk: the caller's pointer may go while it runs.
    detail::Core& running = *core;
    detail::CallScope scope(core);
    const char* mode = binaryAllowed ? running.ChunkMode() : kTextChunks;
    running.PushMessageHandler();
    if (luaL_loadbufferx(L, bytes.data(), bytes.size(), chunkName.c_str(), mode) != LUA_OK) {
        Error error(lua_tostring(L, -1));
        // The message and the handler.
        lua_pop(L, 2);
        return error;
    }
    return running.ProtectedCall(0, 0);
}

int Searcher(lua_State* L) {
    luaL_checkstring(L, 1);
    int found = RunLoader(L);
    if (found < 0) {
        return luaL_error(L, names::kLoaderFailed, lua_tostring(L, 1), detail::Core::From(L).FailureText());
    }
    if (found == 0) {
        lua_pushstring(L, detail::Core::From(L).FailureText());
        return 1;
    }
    size_t size = 0;
    const char* bytes = lua_tolstring(L, -2, &size);
    if (luaL_loadbufferx(L, bytes, size, lua_tostring(L, -1), detail::Core::From(L).ChunkMode()) != LUA_OK) {
        return luaL_error(L, names::kLoaderFailed, lua_tostring(L, 1), lua_tostring(L, -1));
    }
    lua_pushvalue(L, -2);
    return 2;
}

} // namespace

Environment::Environment() : core(std::make_shared<detail::Core>()) {
    RegisterTypeObjects(core->State());
    RegisterCollections(core->State());
}

Environment::~Environment() {
    Dispose();
}

void Environment::Dispose() {
    ENGINE_ASSERT_MAIN_THREAD();
    core->Dispose();
}

void Environment::AddLoader(Loader loader, MissText miss) {
    lua_State* L = State();
    if (!L) {
        return;
    }
    int index = core->AddLoader(std::move(loader), std::move(miss));
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_getfield(L, -1, "searchers");
    int searchers = lua_gettop(L);
    // Insert after the preload searcher and after earlier custom loaders.
    int slot = kCustomSearcherSlot + index;
    for (int i = static_cast<int>(lua_rawlen(L, searchers)); i >= slot; --i) {
        lua_rawgeti(L, searchers, i);
        lua_rawseti(L, searchers, i + 1);
    }
    lua_pushinteger(L, index);
    lua_pushcclosure(L, Searcher, 1);
    lua_rawseti(L, searchers, slot);
    lua_pop(L, 2);
}

void Environment::RemoveFileSearchers() {
    lua_State* L = State();
    if (!L) {
        return;
    }
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_getfield(L, -1, "searchers");
    const int searchers = lua_gettop(L);
    // The preload searcher, then the loaders; Lua's own searchers follow them.
    const int kept = kCustomSearcherSlot - 1 + core->LoaderCount();
    for (int i = static_cast<int>(lua_rawlen(L, searchers)); i > kept; --i) {
        lua_pushnil(L);
        lua_rawseti(L, searchers, i);
    }
    // The other ways a script could run a file or a native library from outside the loaders.
    lua_pushnil(L);
    lua_setfield(L, -3, names::kLoadLib);
    lua_pop(L, 2);
    for (const char* runner : {names::kLoadFile, names::kDoFile}) {
        lua_pushnil(L);
        lua_setglobal(L, runner);
    }
}

void Environment::AddBuiltin(const std::string& name, lua_CFunction open) {
    lua_State* L = State();
    if (!L) {
        return;
    }
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    lua_pushcfunction(L, open);
    lua_setfield(L, -2, name.c_str());
    lua_pop(L, 1);
}

void Environment::SetGcPause(int pause) {
    if (lua_State* L = State()) {
        lua_gc(L, LUA_GCINC, pause, 0, 0);
    }
}

std::optional<Error> Environment::DoString(std::string_view text, const std::string& chunkName) {
    ENGINE_ASSERT_MAIN_THREAD();
    return LoadAndRun(core, text, chunkName, false);
}

std::optional<Error> Environment::DoBuffer(std::string_view bytes, const std::string& chunkName) {
    ENGINE_ASSERT_MAIN_THREAD();
    return LoadAndRun(core, bytes, chunkName, true);
}

Environment::TickResult Environment::Tick() {
    ENGINE_ASSERT_MAIN_THREAD();
    lua_State* L = State();
    if (!L) {
        return {};
    }
    TickResult result;
    result.released = core->ReleasePending();
    result.forgotten = static_cast<size_t>(detail::SweepCache(L));
    return result;
}

Table Environment::Global() const {
    lua_State* L = State();
    if (!L) {
        return {};
    }
    lua_pushglobaltable(L);
    Table global = Table::FromStack(L, -1);
    lua_pop(L, 1);
    return global;
}

} // namespace lua
