#include "Scripts/LuaHost/Support/LuaUpdater.h"

#include "Platform/Engine/Time.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/LuaHost/Support/FrameCall.h"
#include "Scripts/LuaHost/Support/SupportTexts.h"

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
    if (!globals.Get(name).IsNil()) {
        Logger::LogError(support_texts::kNotAFunction, name);
    }
    return std::nullopt;
}

void LuaUpdater::Report(std::string_view prefix, const FrameCall::Error& error) {
    Logger::LogError(support_texts::kCallErrorFormat, prefix, error.message, support_texts::kErrorSeparator,
                     error.traceback);
}

// Each call goes through a local copy: the script may drop the field (a restart) while it runs.
void LuaUpdater::Update() {
    if (!updateFunc) {
        return;
    }
    const lua::Function function = *updateFunc;
    if (auto error =
            FrameCall::Call(function, engine::Time::GetDeltaTime(), engine::Time::GetUnscaledDeltaTime())) {
        Report(support_texts::kUpdatePrefix, *error);
    }
}

void LuaUpdater::LateUpdate() {
    if (!lateUpdateFunc) {
        return;
    }
    const lua::Function function = *lateUpdateFunc;
    if (auto error = FrameCall::Call(function)) {
        Report(support_texts::kLateUpdatePrefix, *error);
    }
}

void LuaUpdater::FixedUpdate() {
    if (!fixedUpdateFunc) {
        return;
    }
    const lua::Function function = *fixedUpdateFunc;
    if (auto error = FrameCall::Call(function, engine::Time::GetFixedDeltaTime())) {
        Report(support_texts::kFixedUpdatePrefix, *error);
    }
}

void LuaUpdater::OnDestroy() {
    OnDispose();
}
