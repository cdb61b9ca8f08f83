#pragma once

#include "Platform/Lua/Core.h"
#include "Platform/Lua/Error.h"
#include "Platform/Lua/Table.h"

#include <lua5.4/lua.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lua {

// One Lua 5.4 state with the standard libraries and the native namespace table.
class Environment {
public:
    // Gets a module name (it may rewrite it; the rewritten name is the chunk name) and returns
    // the module's bytes, or none so that require goes on with its other searchers.
    using Loader = detail::Core::Loader;
    using MissText = detail::Core::MissText;

    Environment();
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // Closes the state; while Lua code runs, carried out when the outermost native->Lua call returns.
    void Dispose();
    bool Disposed() const { return !core->Alive(); }
    // True while a native->Lua call is in progress.
    bool Running() const { return core->Running(); }
    lua_State* State() const { return core->State(); }

    // Loaders run before Lua's own file searchers, in the order added. When none has a module,
    // require's error gives each loader's miss text (by default that it has no such module).
    void AddLoader(Loader loader, MissText miss = {});
    // Removes Lua's file and C searchers: only the preloaded built-ins and the loaders find modules,
    // so nothing outside them runs through require; package.loadlib, loadfile and dofile go too.
    void RemoveFileSearchers();
    // A native module reachable through require(name).
    void AddBuiltin(const std::string& name, lua_CFunction open);
    void SetGcPause(int pause);
    void AllowBinaryChunks(bool allow) { core->AllowBinaryChunks(allow); }

    // Runs a text under a chunk name; returns the error, if any.
    std::optional<Error> DoString(std::string_view text, const std::string& chunkName);
    std::optional<Error> DoBuffer(std::string_view bytes, const std::string& chunkName);

    struct TickResult {
        size_t released = 0;
        size_t forgotten = 0;
    };
    // Periodic clean-up: releases references native code dropped and forgets the userdata of
    // destroyed objects (scripts still holding one keep a dead handle).
    TickResult Tick();

    Table Global() const;
    detail::Core& GetCore() const { return *core; }

private:
    std::shared_ptr<detail::Core> core;
};

} // namespace lua
