#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"
#include "Scripts/LuaHost/Support/LuaUpdater.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Owns the client's one Lua environment: its script loader, built-ins and registrations, the
// main, hot-fix and game scripts, the periodic tick and the back-key, pause and quit notices.
// Main thread only.
class LuaManager : public ComponentSingleton<LuaManager> {
public:
    using Binder = std::function<void(lua::Environment&)>;

    // Registrations run on every new environment, in the order added.
    static void AddBinder(Binder binder);
    // Runs every binder on the environment; a failing one is logged and the rest still run.
    static void ApplyBinders(lua::Environment& environment);
    // The app configuration's LuaBytes: whether environments created from now on accept
    // compiled chunks (Lua does not verify bytecode, so the default is text only).
    static void SetLuaBytes(bool allow);

    void Init() override;
    void InitLuaEnv();
    void OnInit();
    void StartHotfix(bool restart);
    void StopHotfix();
    bool StartGame();
    void StopGame();
    // From inside a running script, carried out when the outermost call into Lua returns.
    void Restart();
    bool SafeDoString(std::string_view scriptContent);
    bool LoadScript(std::string_view name);
    void ReloadScript(std::string_view scriptName);
    // The environment's script loader: rewrites the module name to a path and loads the text
    // asset at its folder/file location; none (and an error line) when there is none.
    static std::optional<std::string> CustomLoader(std::string& filepath);
    // The asset location of a rewritten module path: its last folder name and its file name.
    static std::string LocationOf(const std::string& filepath);
    lua::Environment* GetLuaEnv() const { return luaEnv.get(); }
    bool GetHasGameStart() const { return hasGameStart; }
    void SetHasGameStart(bool value) { hasGameStart = value; }
    // From inside a running script, carried out when the outermost call into Lua returns.
    void Dispose() override;

    // Scaled game time of the last environment tick; a restart keeps it.
    float LastTickTime = 0.0f;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    enum class Deferred { None, Dispose, Restart };
    static constexpr float kTickInterval = 10.0f;
    static constexpr int kGcPause = 30;

    static std::vector<Binder>& Binders();
    static bool& LuaBytes();
    static std::string Quoted(std::string_view name);

    // True (and logged) when Lua code runs: the operation then waits for RunDeferred.
    bool Defer(Deferred operation);
    void RunDeferred();
    void DisposeNow();
    void RestartNow();

    std::unique_ptr<lua::Environment> luaEnv;
    engine::Ref<LuaUpdater> luaUpdater;
    bool hasGameStart = false;
    Deferred deferred = Deferred::None;
};
