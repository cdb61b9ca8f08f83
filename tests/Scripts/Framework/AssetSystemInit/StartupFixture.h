#pragma once

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/Manifest.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/LogSink.h"
#include "Scripts/GameLaunch/AppConfig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

// Stands in for the launcher: a component that runs the start-up routines.
class Launcher : public engine::Component {};

// A small package built by the content builder, with the asset system, the app folders, the web layer's
// built-in folder and the app configuration pointed at it. "Game/main" is built in and encoded; "late" is
// only on the hosts. The loopback server serves the hosts' files below /main/<platform folder><suffix>/.
class StartupTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path RemoteFolder() const { return dir / "out" / "Remote"; }
    std::filesystem::path BuiltinFolder() const { return dir / "out" / "StreamingAssets"; }
    // The path on the loopback server below which a host URL list entry serves files.
    static std::string HostPath(const std::string& base);
    std::string FileNameOf(const std::string& location) const;

    // Starts InitPackage on the launcher; with async, runs frames until the routine has ended (at most 100),
    // without, runs no frame at all. Returns whether the routine has ended.
    bool RunStartup(int playMode, bool async);
    // Runs the dispatcher and the asset system until done() holds, for at most ten seconds.
    static bool Pump(const std::function<bool()>& done);
    std::string LoadText(const std::string& location);
    assets::ResourcePackage* Package() const { return assets::AssetSystem::GetPackage(PackageName); }

    static constexpr const char* PackageName = "DefaultPackage";

    testsupport::TempDir dir;
    testsupport::LoopbackServer server;
    engine::LogCapture log;
    AppConfig config;
    assets::Manifest manifest;
    Launcher* launcher = nullptr;

private:
    std::filesystem::path previousWebFolder;
};
