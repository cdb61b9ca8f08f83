#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Function.h"

#include <optional>
#include <string_view>

// The per-frame forwarder: calls the scripts' global update, late-update and fixed-update
// functions, looked up once in Restart.
class LuaUpdater : public engine::Component {
public:
    void Restart(lua::Environment& luaEnv);
    void OnInit(lua::Environment& luaEnv) { Restart(luaEnv); }
    // Drops the three function references.
    void OnDispose();

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static std::optional<lua::Function> Lookup(lua::Environment& luaEnv, std::string_view name);
    static void Report(std::string_view prefix, const lua::Error& error);

    std::optional<lua::Function> updateFunc;
    std::optional<lua::Function> lateUpdateFunc;
    std::optional<lua::Function> fixedUpdateFunc;
};
