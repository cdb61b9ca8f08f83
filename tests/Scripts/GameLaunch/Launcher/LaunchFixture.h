#pragma once

#include "Platform/Assets/Manifest.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Java/NativeBridgeFake.h"
#include "Platform/Java/Runtime.h"
#include "Scripts/GameLaunch/GameLaunch.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace launchtest {

// Starts routines that need an owner, such as the asset system's start-up.
class Starter : public engine::Component {};

// What the built package holds besides the login visuals and the UI package mapping.
struct Content {
    // Sources of the main, hot-fix and game modules.
    std::string mainModule;
    std::string hotfixModule;
    std::string gameModule;
    // Extra source files (path below the source folder, text) and groups of the recipe.
    std::vector<std::pair<std::string, std::string>> extraFiles;
    std::vector<nlohmann::json> extraGroups;
    // Login-visual source files left out (file names below the login or video folder).
    std::vector<std::string> omittedVisuals;
};

// The calls of one NativeBridge method, in order.
std::vector<java::CallRecord> CallsOf(std::string_view method);

// Scripts that record what the launcher made them do in the global list `calls`; their dispatcher
// keeps what the native side forwards as "event|payload" in `received`.
Content RecordingScripts();
// The `calls` list of the Lua host's current environment; empty without one.
std::vector<std::string> ScriptCalls();

// A clean world, Java side, phone SDKs and preferences; a default package built by the content builder
// with the login visuals (logo for languages 10 and 22 in the normal skin, 10 in the festival skin,
// backgrounds and videos of both skins), the UI package mapping and the scripts of a Content; the app's
// built-in resources hold the launcher's configuration assets.
class LaunchTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void BuildContent(const Content& content);
    // Writes a JSON document among the app's built-in resources.
    void WriteResource(const std::string& name, const nlohmann::json& document);
    // Starts the default package at once in a play mode.
    void StartPackage(int playMode = 1);
    // The launcher's scene: the launcher with its UI asset manager child, the login video and a hidden
    // log viewer. Loaded at the end of the next frame; the launcher starts in the frame after.
    void LoadLaunchScene(const nlohmann::json& launcherFields);
    // The fields of a complete launcher; the app configuration named "LaunchConfig".
    static nlohmann::json LauncherFields(int playMode);
    static GameLaunch* Launcher();

    static void Frames(int count);
    // Runs frames until done() holds (at most maxFrames, pausing 1 ms each); whether it held.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000);

    std::filesystem::path BuiltinFolder() const { return dir / "out" / "StreamingAssets"; }
    std::filesystem::path RemoteFolder() const { return dir / "out" / "Remote"; }
    std::filesystem::path SandboxFolder() const { return dir / "sandbox"; }
    // Serves the built package's remote files to the resource URL "<server>/res".
    void ServeRemote(testsupport::LoopbackServer& server);

    testsupport::TempDir dir;
    // The manifest of the last BuildContent.
    assets::Manifest manifest;
    engine::LogCapture log;
    std::unique_ptr<java::NativeBridgeFake> bridge;
    Starter* starter = nullptr;

private:
    std::filesystem::path previousWebFolder;
};

} // namespace launchtest
