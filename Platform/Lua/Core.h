#pragma once

#include "Platform/Lua/Error.h"

#include <lua5.4/lua.hpp>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace lua {

class TypeObject;

namespace detail {

struct ClassInfo;
struct OverloadSet;

// The native side of one Lua state: everything the state's closures point to lives here, so it
// outlives the state. Shared by the environment, every reference and every running call.
class Core : public std::enable_shared_from_this<Core> {
public:
    using Loader = std::function<std::optional<std::string>(std::string& name)>;
    // What a loader that has no such module tried, from the name as the loader left it.
    using MissText = std::function<std::string(const std::string& name)>;
    struct LoaderEntry {
        Loader load;
        MissText miss;
    };

    Core();
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    static Core& From(lua_State* L) { return **static_cast<Core**>(lua_getextraspace(L)); }

    lua_State* State() const { return state; }
    bool Alive() const { return state != nullptr; }
    bool Running() const { return callDepth > 0; }

    // Closes the state now, or when the outermost native->Lua call returns if one is running.
    void Dispose();
    // Any thread: a registry reference native code no longer needs.
    void QueueRelease(int ref);
    size_t ReleasePending();

    ClassInfo& EnsureClass(const std::type_info& type);
    ClassInfo* FindClass(const std::type_info& type);
    const std::vector<std::unique_ptr<ClassInfo>>& Classes() const { return classes; }
    OverloadSet& NewOverloadSet();
    int AddLoader(Loader loader, MissText miss);
    const LoaderEntry& LoaderAt(int index) const { return loaders[static_cast<size_t>(index)]; }
    int LoaderCount() const { return static_cast<int>(loaders.size()); }
    std::vector<std::unique_ptr<TypeObject>>& TypeObjects() { return typeObjects; }

    // Compiled chunks are refused unless allowed: the state does not verify bytecode.
    void AllowBinaryChunks(bool allow) { binaryChunks = allow; }
    const char* ChunkMode() const { return binaryChunks ? "bt" : "t"; }

    // Pushes the namespace table onto the stack.
    void PushNamespace();

    // Where a bound function's exception message waits while its native frames unwind.
    using Failure = std::array<char, 1024>;
    void SetFailure(const char* message);
    const char* FailureText() const { return failure.data(); }

    // Pushes the message handler of the next ProtectedCall: it goes below the function, so the
    // call moves nothing on the stack.
    void PushMessageHandler() { lua_pushcfunction(state, MessageHandler); }

    // Protected call of the function below nargs arguments, with the message handler below the
    // function. Takes the handler off either way; on failure returns the error and leaves nothing.
    std::optional<Error> ProtectedCall(int nargs, int nresults) {
        const int handler = lua_gettop(state) - nargs - 1;
        if (lua_pcall(state, nargs, nresults, handler) != LUA_OK) {
            return TakeError();
        }
        if (nresults == 0) {
            lua_settop(state, handler - 1);
        } else {
            lua_remove(state, handler);
        }
        return std::nullopt;
    }

    friend class CallScope;

private:
    static int MessageHandler(lua_State* L);
    // The failed call's error and stack trace; pops the error and the handler.
    Error TakeError();
    void Close();
    void FinishDeferredDispose();

    lua_State* state = nullptr;
    int callDepth = 0;
    bool disposeRequested = false;
    // Guarded by releaseMutex: releases arrive from any thread, also after the state closed.
    bool acceptingReleases = true;
    bool binaryChunks = false;
    std::mutex releaseMutex;
    std::vector<int> pendingReleases;
    std::vector<std::unique_ptr<ClassInfo>> classes;
    std::unordered_map<std::type_index, ClassInfo*> classByType;
    std::vector<std::unique_ptr<OverloadSet>> overloadSets;
    std::vector<LoaderEntry> loaders;
    Failure failure{};
    std::vector<std::unique_ptr<TypeObject>> typeObjects;
};

// Marks a native->Lua call in progress; the outermost one carries out a deferred disposal. It
// owns the core for the call: the callee may drop the caller's last reference.
class CallScope {
public:
    explicit CallScope(std::shared_ptr<Core> core) : core(std::move(core)) { ++this->core->callDepth; }
    ~CallScope() {
        if (--core->callDepth == 0 && core->disposeRequested) {
            core->FinishDeferredDispose();
        }
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    std::shared_ptr<Core> core;
};

// Registry keys (addresses are unique per process).
inline char kHolderTag;
inline char kCacheTag;
inline char kNamespaceTag;
inline char kTracebackTag;
inline char kCoreTag;

} // namespace detail
} // namespace lua
