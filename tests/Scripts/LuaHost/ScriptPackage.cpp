/*
 * Writes script files into a temporary folder and turns them into the default asset package that
 * the script host reads from. The constructor stores the recipe and sets the roots before the
 * asset system is initialized. Start then builds a simulated manifest from the files and waits for
 * the package to be ready, and the destructor closes the asset system.
 */
#include "tests/Scripts/LuaHost/ScriptPackage.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/InitializeParameters.h"
#include "Platform/Engine/Dispatcher.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace luahosttest {
// An address of "folder" gives Lua/Game/GameMain.lua the location Game/GameMain, while "file"
// gives Root/Main.lua just Main.
const char* const ScriptPackage::kScriptRecipe = R"({
  "package": "DefaultPackage",
  "version": "1.0.0",
  "groups": [
    {"name": "lua", "folder": "Lua", "address": "folder", "type": "text"},
    {"name": "root", "folder": "Root", "address": "file", "type": "text"}
  ]
})";

ScriptPackage::ScriptPackage(const std::string& recipe) {
    Write("package.json", recipe);
    assets::AssetSystem::SetRoots(assets::AssetRoots{(dir / "builtin").string(), (dir / "sandbox").string(),
                                                     (dir / "content").string()});
    assets::AssetSystem::Initialize();
}

ScriptPackage::~ScriptPackage() {
    assets::AssetSystem::Destroy();
    // Work may still be queued on the dispatcher after Destroy; it is run here so that it does not
    // reach a later test.
    engine::Dispatcher::Drain();
}

void ScriptPackage::Write(const std::string& relative, const std::string& bytes) const {
    const fs::path path = dir / "content" / kPackage / relative;
    fs::create_directories(path.parent_path());
    // Binary mode keeps compiled chunks unchanged, and truncation lets a second Write replace an
    // earlier script.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool ScriptPackage::Start(std::string& error) {
    auto manifest = assets::AssetSystem::SimulateBuild(kPackage, error);
    if (!manifest) {
        return false;
    }
    assets::ResourcePackage* package = assets::AssetSystem::CreatePackage(kPackage);
    if (!package) {
        error = "package not created";
        return false;
    }
    assets::InitializeParameters parameters;
    parameters.playMode = static_cast<int>(assets::PlayMode::EditorSimulate);
    parameters.simulatedManifestPath = *manifest;
    auto operation = package->InitializeAsync(std::move(parameters));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The operation moves on only while this loop drains the dispatcher and updates the asset
    // system. The deadline of 10 seconds turns a stalled start into an error instead of a hang.
    while (!operation->IsDone()) {
        if (std::chrono::steady_clock::now() > deadline) {
            error = "package initialization timed out";
            return false;
        }
        engine::Dispatcher::Drain();
        assets::AssetSystem::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Done does not mean successful, so the status is checked before the package becomes the
    // default.
    if (operation->Status() != assets::OperationStatus::Succeed) {
        error = operation->Error();
        return false;
    }
    assets::AssetSystem::SetDefaultPackage(package);
    return true;
}

} // namespace luahosttest
