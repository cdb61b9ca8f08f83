/*
 * Runs the Lua environment from creation to disposal. Init builds and configures it without
 * running a script; OnInit, StartHotfix and StartGame then load the scripts. Script calls made
 * here go through SafeDoString, which logs a failure and afterwards carries out any waiting
 * operation. Restart and Dispose must not destroy an environment whose code is still on the call
 * stack, so Defer records them in the deferred field and RunDeferred performs them once Lua is
 * idle.
 */
#include "Scripts/LuaHost/LuaManager.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Time.h"
#include "Platform/Lua/Builtins.h"
#include "Platform/Lua/Modules/LuaModules.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/Utility/GameUtility/GameUtilityTexts.h"
#include "Scripts/Common/Utility/ReplaceAll.h"
#include "Scripts/Framework/Message/Messenger.h"
#include "Scripts/LuaHost/LuaHostTexts.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <utility>

namespace texts = lua_host_texts;

// Built on first use, so binders can be added even during the static initialization of other
// source files.
std::vector<LuaManager::Binder>& LuaManager::Binders() {
    static std::vector<Binder> binders;
    return binders;
}

bool& LuaManager::LuaBytes() {
    static bool allow = false;
    return allow;
}

void LuaManager::AddBinder(Binder binder) {
    Binders().push_back(std::move(binder));
}

void LuaManager::ApplyBinders(lua::Environment& environment) {
    for (const Binder& binder : Binders()) {
        try {
            binder(environment);
        } catch (const std::exception& e) {
            Logger::LogError(texts::kErrorFormat, e.what(), std::string());
        }
    }
}

void LuaManager::SetLuaBytes(bool allow) {
    LuaBytes() = allow;
}

void LuaManager::Init() {
    ComponentSingleton<LuaManager>::Init();
    InitLuaEnv();
}

// Everything is configured before the first script can run. The binders come last, when the loader
// and the built-in modules are in place. The game counts as not started in a new environment.
void LuaManager::InitLuaEnv() {
    luaEnv = std::make_unique<lua::Environment>();
    hasGameStart = false;
    luaEnv->AllowBinaryChunks(LuaBytes());
    luaEnv->AddLoader([](std::string& name) { return CustomLoader(name); },
                      [](const std::string& path) {
                          return fmt::format(fmt::runtime(texts::kNotInBundles), LocationOf(path));
                      });
    // Modules come from the bundles only: a script missing there must fail on a developer's
    // machine as it would for players, and nothing outside the bundles runs.
    luaEnv->RemoveFileSearchers();
    luaEnv->AddBuiltin(lua::moduletext::kSprotoCoreModule, luaopen_sproto_core);
    lua::AddLpeg(*luaEnv);
    luaEnv->AddBuiltin(lua::moduletext::kCryptModule, luaopen_crypt);
    lua::AddCjson(*luaEnv);
    luaEnv->SetGcPause(kGcPause);
    ApplyBinders(*luaEnv);
}

void LuaManager::OnInit() {
    if (!luaEnv) {
        return;
    }
    LoadScript(texts::kMainModule);
    // Main may have asked for a disposal, which SafeDoString carries out before it returns, so the
    // environment is checked again.
    if (!luaEnv) {
        return;
    }
    LuaUpdater* updater = GetComponent<LuaUpdater>();
    if (!updater) {
        updater = GetSceneObject().AddComponent<LuaUpdater>();
    }
    luaUpdater = updater;
    updater->Restart(*luaEnv);
}

void LuaManager::StartHotfix(bool restart) {
    if (!luaEnv) {
        return;
    }
    if (restart) {
        StopHotfix();
        ReloadScript(texts::kHotfixModule);
    } else {
        LoadScript(texts::kHotfixModule);
    }
    SafeDoString(texts::kStartHotfix);
}

void LuaManager::StopHotfix() {
    SafeDoString(texts::kStopHotfix);
}

bool LuaManager::StartGame() {
    // The order matters: the module must be loaded before its Start can be called, and the first
    // failure skips the rest.
    if (!luaEnv || !LoadScript(texts::kGameModule) || !SafeDoString(texts::kStartGame)) {
        return false;
    }
    hasGameStart = true;
    return true;
}

void LuaManager::StopGame() {
    SafeDoString(texts::kStopGame);
}

void LuaManager::Restart() {
    if (!Defer(Deferred::Restart)) {
        RestartNow();
    }
}

// The stop scripts need the old environment, so they run before it is disposed of. Their failures
// are only logged and do not hold up the restart. The new environment has no scripts loaded until
// OnInit, StartHotfix or StartGame is called.
void LuaManager::RestartNow() {
    StopHotfix();
    StopGame();
    DisposeNow();
    InitLuaEnv();
}

bool LuaManager::SafeDoString(std::string_view scriptContent) {
    if (!luaEnv) {
        return false;
    }
    auto error = luaEnv->DoString(scriptContent, std::string(texts::kChunkName));
    if (error) {
        Logger::LogError(texts::kErrorFormat, error->Message(), error->Traceback());
    }
    // In a nested call Lua is still running, so this does nothing until the outermost call gets
    // here. The result tells only whether the script itself succeeded.
    RunDeferred();
    return !error;
}

bool LuaManager::LoadScript(std::string_view name) {
    return SafeDoString(fmt::format(fmt::runtime(texts::kLoadTemplate), Quoted(name)));
}

// Lua's require returns the cached value of a loaded module without running its file again, so the
// entry in package.loaded is cleared first.
void LuaManager::ReloadScript(std::string_view scriptName) {
    SafeDoString(fmt::format(fmt::runtime(texts::kUnloadTemplate), Quoted(scriptName)));
    LoadScript(scriptName);
}

std::string LuaManager::Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters; unsigned, they are copied unchanged, which keeps UTF-8 names whole.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            // Three digits, so a following digit cannot extend the escape.
            quoted += fmt::format("\\{:03d}", byte);
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

// Only the last two parts count: "A/B/C" gives "B/C" and "Main" gives "Main". Modules that agree
// in both parts therefore share one location.
std::string LuaManager::LocationOf(const std::string& filepath) {
    const std::filesystem::path path(filepath);
    const std::string fileName = path.stem().string();
    const std::string folder = path.parent_path().filename().string();
    return folder.empty() ? fileName : folder + std::string(texts::kLocationSeparator) + fileName;
}

std::optional<std::string> LuaManager::CustomLoader(std::string& filepath) {
    filepath =
        ReplaceAll(std::move(filepath), texts::kLoaderSearchText, game_utility_texts::kEnginePathSeparator);
    const std::string location = LocationOf(filepath);

    std::optional<std::string> bytes;
    if (assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage()) {
        auto handle = package->LoadAssetSync(location, assets::AssetType::Text);
        // The bytes are copied out before the handle is released. An empty script still yields a
        // value, which differs from a missing one.
        if (const auto* text = handle->GetAsset<assets::TextAsset>()) {
            bytes.emplace(text->Bytes().begin(), text->Bytes().end());
        }
        handle->Release();
    }
    if (!bytes) {
        Logger::LogError(texts::kMissingScript, location);
    }
    return bytes;
}

void LuaManager::Dispose() {
    if (!Defer(Deferred::Dispose)) {
        DisposeNow();
    }
}

void LuaManager::DisposeNow() {
    // The updater is told first, while the environment still exists.
    if (luaUpdater) {
        luaUpdater->OnDispose();
    }
    if (!luaEnv) {
        return;
    }
    try {
        luaEnv->Dispose();
        luaEnv.reset();
    } catch (const std::exception& e) {
        Logger::LogError(texts::kErrorFormat, e.what(), std::string());
    }
    // The bus outlives environments; listeners of this one could only fail its broadcasts.
    Messenger::DropDeadListeners();
}

bool LuaManager::Defer(Deferred operation) {
    if (!luaEnv || !luaEnv->Running()) {
        return false;
    }
    // A restart covers a disposal asked for in the same call.
    if (deferred != Deferred::Restart) {
        deferred = operation;
    }
    Logger::Log(texts::kDeferred,
                operation == Deferred::Restart ? texts::kRestartOperation : texts::kDisposeOperation);
    return true;
}

void LuaManager::RunDeferred() {
    if (deferred == Deferred::None || (luaEnv && luaEnv->Running())) {
        return;
    }
    // Cleared before the operation starts, because RestartNow runs scripts through SafeDoString,
    // which comes back here and would otherwise start the same restart again.
    const Deferred operation = std::exchange(deferred, Deferred::None);
    if (operation == Deferred::Restart) {
        RestartNow();
    } else {
        DisposeNow();
    }
}

void LuaManager::Update() {
    // Picks up operations deferred during Lua calls that did not go through SafeDoString.
    RunDeferred();
    if (!luaEnv) {
        return;
    }
    // The comparison is strict: after a tick at 20, time 30 does not tick yet, but 30.1 does.
    if (engine::Time::GetTime() - LastTickTime > kTickInterval) {
        luaEnv->Tick();
        LastTickTime = engine::Time::GetTime();
    }
    if (hasGameStart && engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        SafeDoString(texts::kBackKey);
    }
}

void LuaManager::LateUpdate() {
    RunDeferred();
}

void LuaManager::OnApplicationPause(bool paused) {
    if (luaEnv && hasGameStart) {
        SafeDoString(std::string(texts::kPausePrefix) +
                     std::string(paused ? texts::kPauseTrue : texts::kPauseFalse) +
                     std::string(texts::kPauseSuffix));
    }
}

void LuaManager::OnApplicationQuit() {
    if (luaEnv && hasGameStart) {
        SafeDoString(texts::kQuit);
    }
}
