/*
 * Lets a script call YieldAndCallback with Lua values. FromScript turns the first value into
 * something the engine can wait for, ScriptCallback wraps the function, and the runner receives
 * both. A Lua coroutine becomes an engine routine that RunCoroutine drives by calling ResumeOnce,
 * one resume per frame.
 */
#include "Platform/Assets/Lua/AssetsLua.h"
#include "Platform/Lua/Any.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Function.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/LuaHost/Support/RoutineRunner.h"
#include "Scripts/LuaHost/Support/SupportLua.h"
#include "Scripts/LuaHost/Support/SupportTexts.h"

#include <string>

namespace {

// Resumes the coroutine once; false when it has finished (or failed, which is logged).
bool ResumeOnce(const lua::Reference& thread) {
    auto core = thread.CorePointer();
    // The environment may have been disposed between two frames, in which case the sequence simply
    // ends.
    if (!thread.Alive()) {
        return false;
    }
    lua::detail::CallScope scope(core);
    lua_State* L = core->State();
    if (!lua_checkstack(L, 2) || !thread.Push()) {
        return false;
    }
    lua_State* co = lua_tothread(L, -1);
    // The coroutine pointer stays valid after the pop because the reference still anchors the
    // thread.
    lua_pop(L, 1);
    const int status = lua_status(co);
    // LUA_OK has two meanings here: with a function on its stack the coroutine has not started
    // yet, with an empty stack it has finished. Another status than LUA_YIELD means that it failed
    // earlier.
    if (status != LUA_YIELD && (status != LUA_OK || lua_gettop(co) == 0)) {
        return false;
    }
    int results = 0;
    const int resumed = lua_resume(co, L, 0, &results);
    if (resumed == LUA_YIELD || resumed == LUA_OK) {
        // Yielded values are discarded, so whatever a script yields, the nested sequence waits one
        // frame. They must leave the stack before the next resume.
        lua_pop(co, results);
        return resumed == LUA_YIELD;
    }
    // Null when the error object is neither a string nor a number; the log line then has an empty
    // message.
    const char* message = lua_tostring(co, -1);
    std::string text = message ? message : std::string();
    // A failed coroutine keeps its stack, so the trace can still be read from co; the text is
    // built on L.
    luaL_traceback(L, co, nullptr, 0);
    std::string traceback = lua_tostring(L, -1);
    lua_pop(L, 1);
    Logger::LogError(support_texts::kSequenceError, text, traceback);
    return false;
}

// A script's coroutine as a nested sequence: resumed once a frame until it ends.
engine::Routine RunCoroutine(lua::Reference thread) {
    // The reference is a by-value parameter, so it lives in the routine's own frame across the
    // waits.
    while (ResumeOnce(thread)) {
        co_await engine::NextFrame();
    }
}

RoutineRunner::Yieldable FromScript(const lua::Any& toYield) {
    if (toYield.IsReference()) {
        const lua::Reference& reference = toYield.AsReference();
        lua_State* L = reference.State();
        if (L && lua_checkstack(L, 1) && reference.Push()) {
            RoutineRunner::Yieldable yieldable;
            // A reference matching none of the branches leaves the variant at its first
            // alternative, which waits one frame.
            if (lua_type(L, -1) == LUA_TTHREAD) {
                yieldable = RunCoroutine(reference);
            } else if (lua::Value<engine::Wait>::Score(L, -1) > 0) {
                yieldable = lua::Value<engine::Wait>::Get(L, -1);
            } else if (lua::Value<assets::ScriptAssetHandle>::Score(L, -1) > 0) {
                yieldable = std::shared_ptr<const engine::AsyncOperation>(
                    lua::Value<assets::ScriptAssetHandle>::Get(L, -1).handle);
            }
            // Popped only after the branches, which read the value at index -1.
            lua_pop(L, 1);
            return yieldable;
        }
    }
    // Anything else the engine cannot wait for waits one frame.
    return std::monostate{};
}

// The script's callback, its errors logged.
std::function<void()> ScriptCallback(const lua::Function& callback) {
    // Captures a copy of the function, which must last until the wait is over, long after the
    // script's call has returned.
    return [callback] {
        if (auto error = callback.TryCall()) {
            Logger::LogError(support_texts::kCallbackError, error->Message(), error->Traceback());
        }
    };
}

} // namespace

void BindRoutineRunner(lua::Environment& environment) {
    // Scripts add the runner to a scene object of their choice.
    lua::ComponentTypes::Allow<RoutineRunner>();
    BindRoutineWaits(environment);
    lua::Class<RoutineRunner, engine::Component>(environment.State(), "RoutineRunner")
        .Method("YieldAndCallback",
                [](RoutineRunner& self, const lua::Any& toYield, const lua::Function& callback) {
                    self.YieldAndCallback(FromScript(toYield), ScriptCallback(callback));
                });
}
