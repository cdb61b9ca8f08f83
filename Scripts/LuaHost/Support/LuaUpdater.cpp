/*
 * Holds references to three global Lua functions and calls them from the engine's per-frame
 * methods. Restart fills the references, each per-frame method skips its call while its own
 * reference is empty, and a failed call is logged without dropping the reference, so the function
 * is tried again next time.
 */
#include "Scripts/LuaHost/Support/LuaUpdater.h"

#include "Platform/Engine/Time.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/LuaHost/Support/SupportTexts.h"

// Each field is overwritten even when the lookup finds nothing, so a function missing from the new
// environment does not leave the old one in place.
void LuaUpdater::Restart(lua::Environment& luaEnv) {
    updateFunc = Lookup(luaEnv, support_texts::kUpdateFunction);
    lateUpdateFunc = Lookup(luaEnv, support_texts::kLateUpdateFunction);
    fixedUpdateFunc = Lookup(luaEnv, support_texts::kFixedUpdateFunction);
}

void LuaUpdater::OnDispose() {
    updateFunc.reset();
    lateUpdateFunc.reset();
    fixedUpdateFunc.reset();
}

std::optional<lua::Function> LuaUpdater::Lookup(lua::Environment& luaEnv, std::string_view name) {
    lua::Table globals = luaEnv.Global();
    if (auto function = globals.GetFunction(name)) {
        return function;
    }
    // A nil global just means that the script does not want this step, so only a value of another
    // type is worth an error line.
    if (!globals.Get(name).IsNil()) {
        Logger::LogError(support_texts::kNotAFunction, name);
    }
    return std::nullopt;
}

void LuaUpdater::Report(std::string_view prefix, const lua::Error& error) {
    Logger::LogError(support_texts::kCallErrorFormat, prefix, error.Message(), support_texts::kErrorSeparator,
                     error.Traceback());
}

// The script may drop the field (a restart) while it runs: a call never touches its function afterwards.
void LuaUpdater::Update() {
    if (!updateFunc) {
        return;
    }
    // The function receives the scaled delta time first and the unscaled one second.
    if (auto error =
            updateFunc->TryCall(engine::Time::GetDeltaTime(), engine::Time::GetUnscaledDeltaTime())) {
        Report(support_texts::kUpdatePrefix, *error);
    }
}

void LuaUpdater::LateUpdate() {
    if (!lateUpdateFunc) {
        return;
    }
    if (auto error = lateUpdateFunc->TryCall()) {
        Report(support_texts::kLateUpdatePrefix, *error);
    }
}

void LuaUpdater::FixedUpdate() {
    if (!fixedUpdateFunc) {
        return;
    }
    if (auto error = fixedUpdateFunc->TryCall(engine::Time::GetFixedDeltaTime())) {
        Report(support_texts::kFixedUpdatePrefix, *error);
    }
}

void LuaUpdater::OnDestroy() {
    OnDispose();
}
