/*
 * Owns one Lua state with the native records its closures refer to, from creation to close. Native
 * calls push MessageHandler and go through ProtectedCall; on failure the handler stores a stack
 * trace in the registry and TakeError joins it with the message. Closing waits while a call is
 * running, and registry references given up by other threads are queued until ReleasePending frees
 * them.
 */
#include "Platform/Lua/Core.h"

#include "Platform/Lua/ClassInfo.h"
#include "Platform/Lua/Names.h"
#include "Platform/Lua/Overload.h"
#include "Platform/Lua/TypeObject.h"

#include "Platform/Engine/LogSink.h"

#include <cstdlib>
#include <cstring>

namespace lua::detail {
namespace {

// The allocator never fails: a process out of memory ends here, so no API call that only
// allocates can raise a Lua error (a longjmp) through native frames.
void* Allocate(void*, void* block, size_t, size_t size) {
    // Lua asks for a block to be freed by passing size 0 and expects null in return.
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    void* grown = std::realloc(block, size);
    if (!grown) {
        engine::LogSink::Write(engine::LogType::Exception, names::kOutOfMemory);
        std::abort();
    }
    return grown;
}

int Panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    engine::LogSink::Write(engine::LogType::Exception, std::string(names::kPanic) + (message ? message : ""));
    std::abort();
}

} // namespace

// Leaves a string as the error: a __tostring result if there is one, a number converted in place,
// or a text naming the type. The trace has to be taken here, before the failed call's frames
// unwind.
int Core::MessageHandler(lua_State* L) {
    if (!lua_isstring(L, 1) && !luaL_callmeta(L, 1, "__tostring")) {
        lua_pushfstring(L, names::kErrorObject, luaL_typename(L, 1));
    } else if (lua_gettop(L) == 1) {
        lua_tostring(L, 1);
    }
    luaL_traceback(L, L, nullptr, 1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kTracebackTag);
    return 1;
}

Core::Core() {
    state = lua_newstate(Allocate, nullptr);
    lua_atpanic(state, Panic);
    *static_cast<Core**>(lua_getextraspace(state)) = this;
    // The extra space is filled by now, and Lua copies it from the main thread into each new
    // coroutine, so From works there too.
    luaL_openlibs(state);
    // The cache has weak values, so an entry does not keep its object alive.
    lua_newtable(state);
    lua_newtable(state);
    lua_pushliteral(state, "v");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &kCacheTag);
    lua_newtable(state);
    lua_pushvalue(state, -1);
    lua_setglobal(state, names::kNamespace);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &kNamespaceTag);
}

Core::~Core() {
    Close();
}

void Core::Dispose() {
    // Closing now would free the state beneath running frames, so the outermost CallScope does it
    // on its way out.
    if (callDepth > 0) {
        disposeRequested = true;
        return;
    }
    Close();
}

void Core::Close() {
    if (!state) {
        return;
    }
    {
        std::lock_guard lock(releaseMutex);
        acceptingReleases = false;
        pendingReleases.clear();
    }
    lua_State* closing = state;
    // Cleared before lua_close so that finalizers running during the close see Alive() as false
    // and a nested Close returns at once.
    state = nullptr;
    lua_close(closing);
}

void Core::SetFailure(const char* message) {
    // Texts longer than 1023 characters are cut to leave room for the terminator.
    std::strncpy(failure.data(), message, failure.size() - 1);
    failure.back() = '\0';
}

void Core::QueueRelease(int ref) {
    std::lock_guard lock(releaseMutex);
    if (acceptingReleases) {
        pendingReleases.push_back(ref);
    }
}

size_t Core::ReleasePending() {
    std::vector<int> batch;
    {
        std::lock_guard lock(releaseMutex);
        // Swapping keeps the lock short, so other threads can queue while the references are
        // freed. After Close the batch is empty and the null state is not touched.
        batch.swap(pendingReleases);
    }
    for (int ref : batch) {
        luaL_unref(state, LUA_REGISTRYINDEX, ref);
    }
    return batch.size();
}

ClassInfo& Core::EnsureClass(const std::type_info& type) {
    if (ClassInfo* found = FindClass(type)) {
        return *found;
    }
    auto info = std::make_unique<ClassInfo>();
    info->type = &type;
    info->name = type.name();
    ClassInfo& added = *info;
    // Held by pointer so that the address stays the same as the vector grows; it serves as
    // registry key and base link.
    classes.push_back(std::move(info));
    classByType.emplace(type, &added);
    return added;
}

ClassInfo* Core::FindClass(const std::type_info& type) {
    auto it = classByType.find(type);
    return it == classByType.end() ? nullptr : it->second;
}

OverloadSet& Core::NewOverloadSet() {
    overloadSets.push_back(std::make_unique<OverloadSet>());
    return *overloadSets.back();
}

int Core::AddLoader(Loader loader, MissText miss) {
    loaders.push_back(LoaderEntry{std::move(loader), std::move(miss)});
    return static_cast<int>(loaders.size() - 1);
}

void Core::PushNamespace() {
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kNamespaceTag);
}

Error Core::TakeError() {
    size_t size = 0;
    const char* text = lua_tolstring(state, -1, &size);
    std::string message = text ? std::string(text, size) : std::string();
    // The error and the handler.
    lua_pop(state, 2);
    std::string traceback;
    if (lua_rawgetp(state, LUA_REGISTRYINDEX, &kTracebackTag) == LUA_TSTRING) {
        traceback = lua_tostring(state, -1);
    }
    lua_pop(state, 1);
    // Clearing the trace keeps a later failure that stores none from reporting this one.
    lua_pushnil(state);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &kTracebackTag);
    return Error(message, traceback);
}

void Core::FinishDeferredDispose() {
    disposeRequested = false;
    Close();
}

} // namespace lua::detail
