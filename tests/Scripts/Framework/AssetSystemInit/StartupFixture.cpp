/*
 * Builds a complete small asset package in a temporary folder for the start-up tests and points
 * the engine's global settings at it. SetUp writes source files and a key texture, runs the
 * content builder, sets the folders, and serves the remote files from a local web server. The
 * helpers then run the start-up routine and load texts, while TearDown clears the global state in
 * an order that lets pending work finish first.
 */
#include "tests/Scripts/Framework/AssetSystemInit/StartupFixture.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/ImageCodec.h"
#include "Platform/Web/FileUrl.h"
#include "Scripts/Framework/AssetSystem/AssetInitTexts.h"
#include "Scripts/Framework/AssetSystem/AssetSystemInitialization.h"
#include "Scripts/Framework/AssetSystem/StreamingAssetsHelper.h"
#include "tests/support/AssetPump.h"
#include "tools/ContentBuilder/ContentBuilder.h"

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The "lua" group is built in and addressed with its folder, which gives "Game/main". The "extra"
// group is marked as not built in, so its "late" text is available from the remote folder alone.
constexpr const char* Recipe = R"({
  "package": "DefaultPackage",
  "version": "2.0.1",
  "groups": [
    {"name": "lua", "folder": "Lua", "address": "folder", "type": "text"},
    {"name": "extra", "folder": "Extra", "type": "text", "builtin": false}
  ]
})";

// Creates missing parent folders and replaces an existing file. The stream is a temporary, so the
// file is flushed and closed at the end of the statement, before the builder reads it.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void WriteKeyTexture(const fs::path& path) {
    render::DecodedImage image;
    image.width = 16;
    image.height = 16;
    image.channels = 4;
    image.pixels.resize(16 * 16 * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        // A fixed pattern keeps the key bytes equal in all runs. The cast wraps at 256: index 7
        // gives 7 * 37 + 11 = 270, stored as 14.
        image.pixels[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    const std::vector<uint8_t> png = render::EncodePng(image);
    Write(path, std::string(png.begin(), png.end()));
}

} // namespace

void StartupTest::SetUp() {
    engine::LogSink::SetEcho(false);
    engine::World::Reset();
    // The path is moved into the temporary folder before DeleteAll, which would otherwise clear
    // whichever preferences file was in use.
    engine::Preferences::SetFilePath((dir / "preferences.json").string());
    engine::Preferences::DeleteAll();
    engine::AppInfo::Reset();
    engine::AppInfo::Current().streamingAssetsPath = BuiltinFolder().string();
    engine::AppInfo::Current().persistentDataPath = (dir / "persistent").string();

    const fs::path source = dir / "content" / PackageName;
    Write(source / "package.json", Recipe);
    Write(source / "Lua" / "Game" / "main.lua", "return 'main'");
    Write(source / "Extra" / "late.txt", "downloaded later");
    // The texture must be on disk before BuildPackage, which is given the resources folder; the
    // same folder becomes the resource root for loading later.
    WriteKeyTexture(dir / "resources" / "BundleKey.png");
    std::string error;
    auto built = contentbuilder::BuildPackage(
        contentbuilder::BuildOptions{source.string(), (dir / "out").string(), (dir / "resources").string()},
        error);
    ASSERT_TRUE(built) << error;
    // The manifest is kept because FileNameOf uses it to turn an asset location into a bundle file
    // name.
    manifest = std::move(*built);

    assets::Resources::SetRoot((dir / "resources").string());
    assets::AssetSystem::SetRoots(
        assets::AssetRoots{BuiltinFolder().string(), (dir / "sandbox").string(), (dir / "content").string()});
    // The former folder is remembered so that TearDown can put it back.
    previousWebFolder = web::GetBuiltinFolder();
    web::SetBuiltinFolder(BuiltinFolder());
    StreamingAssetsHelper::Reset();

    config.ResURL = {server.Url("/main")};
    server.ServeDirectory(RemoteFolder(), HostPath("/main"));
    // The lambda captures this fixture and hands out its config by pointer, so TearDown replaces
    // it before the fixture is gone.
    AssetSystemInitialization::SetAppConfigSource([this] { return &config; });
    launcher = engine::SceneObject::Create("launcher")->AddComponent<Launcher>();
}

void StartupTest::TearDown() {
    // The asset system goes first and the dispatcher is drained next, so callbacks still queued
    // run before the world is reset.
    assets::AssetSystem::Destroy();
    engine::Dispatcher::Drain();
    engine::World::Reset();
    StreamingAssetsHelper::Reset();
    AssetSystemInitialization::SetAppConfigSource({});
    web::SetBuiltinFolder(previousWebFolder);
    engine::AppInfo::Reset();
    engine::LogSink::SetEcho(true);
}

// Gives the server path under which bundles are requested. With the Android platform folder,
// "/main" becomes "/main/Android/Bundles/", ready for a file name to be appended.
std::string StartupTest::HostPath(const std::string& base) {
    return base + std::string(assetsystem::texts::UrlSeparator) +
           AssetSystemInitialization::PlatformFolder() + std::string(assetsystem::texts::HostSuffix) +
           std::string(assetsystem::texts::UrlSeparator);
}

// Both lookups are dereferenced without a check, so the location must be in the built manifest.
std::string StartupTest::FileNameOf(const std::string& location) const {
    return manifest.BundleOf(*manifest.FindAsset(location))->fileName;
}

// Returns whether the routine ended, not whether the package works. The synchronous form gets no
// frames and must be finished when StartRoutine returns; the other form gets up to 100 frames,
// about 3.3 simulated seconds.
bool StartupTest::RunStartup(int playMode, bool async) {
    const engine::RoutineId id =
        launcher->StartRoutine(AssetSystemInitialization::InitPackage(playMode, async));
    if (!async) {
        return !launcher->IsRoutineRunning(id);
    }
    for (int frame = 0; frame < 100 && launcher->IsRoutineRunning(id); ++frame) {
        engine::World::RunFrame(1.0f / 30.0f);
    }
    return !launcher->IsRoutineRunning(id);
}

// A false result means that the condition was not met within the ten-second limit; LoadText
// reports it as a timeout.
bool StartupTest::Pump(const std::function<bool()>& done) {
    return testsupport::PumpAssets(done, std::chrono::seconds(10));
}

// Problems come back as text in angle brackets, so a failed comparison in a test prints the reason
// beside the expected content.
std::string StartupTest::LoadText(const std::string& location) {
    assets::ResourcePackage* package = Package();
    if (package == nullptr) {
        return "<no package>";
    }
    auto handle = package->LoadAssetAsync(location, assets::AssetType::Text);
    if (!Pump([&] { return handle->IsDone(); })) {
        return "<timed out>";
    }
    const auto* text = handle->GetAsset<assets::TextAsset>();
    // The text is copied into the result before Release, after which the asset behind the pointer
    // may no longer be kept.
    std::string result = text ? text->Text() : "<" + handle->LastError() + ">";
    handle->Release();
    return result;
}
