/*
 * Builds a complete throwaway client for launcher tests inside one temporary folder. SetUp clears
 * process-wide engine, Java and SDK state and points paths at that folder; BuildContent writes a
 * source tree and runs the content builder over it. The built output is what StartPackage and the
 * launch scene then read, so BuildContent has to come before either of them. Configuration named
 * in the launcher fields must likewise be written with WriteResource before the scene loads. Tests
 * then advance time with Frames or RunUntil and observe the outcome through the Lua `calls` list,
 * the Java call log and the captured log.
 */
#include "tests/Scripts/GameLaunch/Launcher/LaunchFixture.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/ComponentRegistry.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/ImageCodec.h"
#include "Platform/Render/ResolutionRecorder.h"
#include "Platform/Sdk/Analytics.h"
#include "Platform/Sdk/Locale.h"
#include "Platform/Sdk/Permissions.h"
#include "Platform/Web/FileUrl.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"
#include "Scripts/Common/SDK/VornikSDK.h"
#include "Scripts/Framework/AssetSystem/AssetInitTexts.h"
#include "Scripts/Framework/AssetSystem/AssetSystemInitialization.h"
#include "Scripts/Framework/AssetSystem/StreamingAssetsHelper.h"
#include "Scripts/Framework/UIAssetManager/UIAssetManagerEntity.h"
#include "Scripts/Framework/UIAssetManager/UIAssetTexts.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "tools/ContentBuilder/ContentBuilder.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
namespace texts = game_launch_texts;

namespace launchtest {

namespace {

// Creates missing parent folders first, because an output stream does not. Binary mode keeps PNG
// bytes and file lengths exact, and the temporary stream closes at the end of the statement, so
// the file is complete on return.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every channel of every pixel gets the same shade, so the dimensions are what tests tell pictures
// apart by. Png(8, 6, 10) encodes 8 * 6 * 4 = 192 bytes of value 10.
std::string Png(int width, int height, uint8_t shade) {
    render::DecodedImage image;
    image.width = width;
    image.height = height;
    image.channels = 4;
    image.pixels.assign(static_cast<size_t>(width * height * 4), shade);
    const std::vector<uint8_t> png = render::EncodePng(image);
    return std::string(png.begin(), png.end());
}

// Derives the file name from the shared location format, so the built asset's name changes
// together with that constant.
std::string LogoFile(std::string_view skin, int language) {
    return Logger::Format(texts::kLogoLocationFormat, skin, language) + ".png";
}

// The folder names here must match the folders BuildContent writes below the source folder.
nlohmann::json Recipe(const Content& content) {
    nlohmann::json groups = nlohmann::json::array({
        {{"name", "main"}, {"folder", "Main"}, {"type", "text"}},
        {{"name", "lua"}, {"folder", "Lua"}, {"address", "folder"}, {"type", "text"}},
        {{"name", "login"}, {"folder", "Login"}, {"type", "sprite"}, {"pack", "file"}},
        {{"name", "video"}, {"folder", "Video"}, {"raw", true}},
        {{"name", "data"}, {"folder", "Data"}, {"type", "json"}, {"encoded", false}},
    });
    // Extra groups come after the fixed ones, and their folders are filled through
    // Content::extraFiles.
    for (const auto& group : content.extraGroups)
        groups.push_back(group);
    return {{"package", "DefaultPackage"}, {"version", "1.0.0"}, {"groups", groups}};
}

} // namespace

// The main module creates `calls` and the other two append to it, so the list order is the start
// order: main, hotfix start, game start. The main module has to run first, since the later
// functions index the global it creates.
Content RecordingScripts() {
    Content content;
    content.mainModule = R"(
calls = { 'main' }
received = {}
function Update() end
function LateUpdate() end
function FixedUpdate() end
SdkManager = { SdkEventDispatcher = function(event, payload) received[#received + 1] = event .. '|' .. payload end }
)";
    content.hotfixModule = R"(
HotfixMain = {
  Start = function() calls[#calls + 1] = 'hotfix start' end,
  Stop = function() calls[#calls + 1] = 'hotfix stop' end,
}
)";
    content.gameModule = R"(
GameMain = {
  Start = function() calls[#calls + 1] = 'game start' end,
  Stop = function() calls[#calls + 1] = 'game stop' end,
}
)";
    return content;
}

// Returns an empty list in three situations: no Lua manager, no environment, or a main module that
// has not yet created `calls`. Tests can therefore poll it from the first frame on, and an empty
// result means that no script has recorded anything.
std::vector<std::string> ScriptCalls() {
    std::vector<std::string> calls;
    lua::Environment* environment = LuaManager::HasInstance() ? LuaManager::Instance()->GetLuaEnv() : nullptr;
    if (!environment)
        return calls;
    auto list = environment->Global().GetTable("calls");
    if (!list)
        return calls;
    // Lua sequences start at 1, hence the inclusive upper bound.
    for (size_t i = 1; i <= list->Length(); ++i)
        calls.push_back(list->Get(static_cast<lua_Integer>(i)).AsString());
    return calls;
}

// The engine and SDK state is static and outlives a single test, so it is reset here as well as in
// TearDown. A test then does not depend on what ran before it in the process.
void LaunchTest::SetUp() {
    engine::LogSink::SetEcho(false);
    engine::World::Reset();
    // Emptied after the world is reset, so work queued by former objects does not turn up in this
    // test's frames.
    engine::Dispatcher::Drain();
    engine::AppInfo::Reset();
    engine::ScreenInfo::Reset();
    engine::DeviceInfo::Reset();
    engine::WallClock::SetSource({});
    // The paths are set after AppInfo::Reset, which would otherwise discard them.
    engine::AppInfo::Current().streamingAssetsPath = BuiltinFolder().string();
    engine::AppInfo::Current().persistentDataPath = (dir / "persistent").string();
    engine::Preferences::SetFilePath((dir / "preferences.json").string());
    // The file path is switched first, so the deletion applies to this test's own preferences
    // file.
    engine::Preferences::DeleteAll();
    java::Runtime::ClearLog();
    sdk::Analytics::Reset();
    sdk::Permissions::Reset();
    sdk::Locale::Reset();
    VornikSDK::SetInitSuccess(false);
    VornikSDK::SetInitTimeout(false);
    NativeCallbackReceiver::SetEnvironmentProvider(nullptr);
    render::ResolutionRecorder::Instance().Clear();
    StreamingAssetsHelper::Reset();
    bridge = std::make_unique<java::NativeBridgeFake>();

    // Scene JSON names components by these strings; LoadLaunchScene uses all three, so they must
    // be registered before a scene is instantiated.
    engine::ComponentRegistry::Register<GameLaunch>("GameLaunch");
    engine::ComponentRegistry::Register<UIAssetManagerEntity>("UIAssetManagerEntity");
    engine::ComponentRegistry::Register<video::VideoPlayer>("VideoPlayer");

    assets::Resources::SetRoot((dir / "resources").string());
    assets::AssetSystem::SetRoots(
        assets::AssetRoots{BuiltinFolder().string(), SandboxFolder().string(), (dir / "content").string()});
    // Remembered because the web folder is process-wide and TearDown has to put it back.
    previousWebFolder = web::GetBuiltinFolder();
    web::SetBuiltinFolder(BuiltinFolder());
    starter = engine::SceneObject::Create("Starter")->AddComponent<Starter>();
    // Persistent, so that loading the launch scene does not destroy the object that owns the
    // package start-up routine.
    starter->GetSceneObject().SetPersistent(true);
}

// Undoes the global redirections while the fixture's members still exist. The temporary folder
// itself goes later, with the fixture object.
void LaunchTest::TearDown() {
    assets::AssetSystem::Destroy();
    // The queue is drained on both sides of the world reset: once for work already waiting, and
    // once for work that destroying the objects may queue.
    engine::Dispatcher::Drain();
    engine::World::Reset();
    engine::Dispatcher::Drain();
    NativeCallbackReceiver::SetEnvironmentProvider(nullptr);
    AssetSystemInitialization::SetAppConfigSource({});
    PatchManager::SetAppConfigSource({});
    StreamingAssetsHelper::Reset();
    web::SetBuiltinFolder(previousWebFolder);
    engine::WallClock::SetSource({});
    // Released only after the world is gone, so components being destroyed still have a bridge to
    // call.
    bridge.reset();
    sdk::Permissions::Reset();
    engine::AppInfo::Reset();
    engine::LogSink::SetEcho(true);
}

// Can be called again within a test: the source and output folders are removed first, so nothing
// from an earlier build is mixed in. Files written into the resources folder stay.
void LaunchTest::BuildContent(const Content& content) {
    const fs::path source = dir / "content" / "DefaultPackage";
    fs::remove_all(source);
    fs::remove_all(dir / "out");
    Write(source / "package.json", Recipe(content).dump());
    Write(source / "Main" / "Main.lua", content.mainModule);
    Write(source / "Lua" / "Hotfix" / "HotfixMain.lua", content.hotfixModule);
    Write(source / "Lua" / "Game" / "GameMain.lua", content.gameModule);
    // The three logos have different sizes so that a test can tell which one was loaded: 8x6 for
    // normal language 10, 12x4 for normal language 22 and 6x6 for festival language 10. The
    // festival skin deliberately has no logo for language 22, which makes the fallback visible.
    Write(source / "Login" / LogoFile(texts::kNormalSkin, 10), Png(8, 6, 10));
    Write(source / "Login" / LogoFile(texts::kNormalSkin, 22), Png(12, 4, 22));
    Write(source / "Login" / LogoFile(texts::kFestivalSkin, 10), Png(6, 6, 30));
    Write(source / "Login" /
              (std::string(texts::kBackgroundPrefix) + std::string(texts::kNormalSkin) + ".png"),
          Png(4, 4, 40));
    Write(source / "Login" /
              (std::string(texts::kBackgroundPrefix) + std::string(texts::kFestivalSkin) + ".png"),
          Png(4, 4, 50));
    // Not playable videos, just filler of a known length: 600 bytes means the normal skin and 700
    // the festival skin.
    Write(source / "Video" / (std::string(texts::kVideoPrefix) + std::string(texts::kNormalSkin) + ".mp4"),
          std::string(600, 'n'));
    Write(source / "Video" / (std::string(texts::kVideoPrefix) + std::string(texts::kFestivalSkin) + ".mp4"),
          std::string(700, 'f'));
    // Assigns the item MainWindow to the package Main, the pair that the start-up tests look up to
    // see whether the mapping has loaded.
    Write(source / "Data" / (std::string(uiassets::texts::PackageMappingLocation) + ".json"),
          R"({"packages": {"Main": {"items": ["MainWindow"]}}})");
    // Written after the defaults, so an extra file with the same path replaces the default one.
    for (const auto& [path, text] : content.extraFiles)
        Write(source / path, text);
    // The caller gives just a file name, so both folders are tried. Removing a file that does not
    // exist is not an error for fs::remove.
    for (const auto& omitted : content.omittedVisuals) {
        fs::remove(source / "Login" / omitted);
        fs::remove(source / "Video" / omitted);
    }
    // Placed before the build, because the builder is given the resources folder too.
    Write(dir / "resources" / "BundleKey.png", Png(16, 16, 7));

    std::string error;
    auto built = contentbuilder::BuildPackage(
        contentbuilder::BuildOptions{source.string(), (dir / "out").string(), (dir / "resources").string()},
        error);
    // A fatal assertion leaves only this method; the calling test goes on, with `manifest`
    // unchanged.
    ASSERT_TRUE(built) << error;
    manifest = std::move(*built);
}

// The name is given without its extension, as the launcher fields refer to it. Writing the same
// name again replaces the document.
void LaunchTest::WriteResource(const std::string& name, const nlohmann::json& document) {
    Write(dir / "resources" / (name + ".json"), document.dump());
}

// No frame runs between starting the routine and the checks, so this suits play modes whose
// initialisation finishes within StartRoutine.
void LaunchTest::StartPackage(int playMode) {
    starter->StartRoutine(AssetSystemInitialization::InitPackage(playMode, false));
    ASSERT_NE(assets::AssetSystem::GetDefaultPackage(), nullptr);
    ASSERT_TRUE(assets::AssetSystem::GetDefaultPackage()->IsInitialized());
}

// LoginVideo and Reporter have to equal the object names in LoadLaunchScene, and LaunchConfig the
// name given to WriteResource.
nlohmann::json LaunchTest::LauncherFields(int playMode) {
    return {{std::string(texts::kFieldPlayMode), playMode},
            {std::string(texts::kFieldAppConfig), "LaunchConfig"},
            {std::string(texts::kFieldLogoImg), "LoginLogo"},
            {std::string(texts::kFieldLoginBgImg), "LoginBackground"},
            {std::string(texts::kFieldLoginVideo), "LoginVideo"},
            {std::string(texts::kFieldReporterGo), "Reporter"}};
}

// Reporter starts inactive, so a test that finds it active knows the launcher switched it on.
void LaunchTest::LoadLaunchScene(const nlohmann::json& launcherFields) {
    nlohmann::json scene = {
        {"objects",
         nlohmann::json::array(
             {{{"name", "Launcher"},
               {"components", nlohmann::json::array({{{"type", "GameLaunch"}, {"fields", launcherFields}}})},
               {"children",
                nlohmann::json::array(
                    {{{"name", "UIAssetManager"},
                      {"components", nlohmann::json::array({{{"type", "UIAssetManagerEntity"}}})}}})}},
              {{"name", "LoginVideo"}, {"components", nlohmann::json::array({{{"type", "VideoPlayer"}}})}},
              {{"name", "Reporter"}, {"active", false}}})}};
    engine::World::RegisterScene("Launch", scene);
    ASSERT_TRUE(engine::World::LoadScene("Launch"));
}

GameLaunch* LaunchTest::Launcher() {
    return GameLaunch::HasInstance() ? GameLaunch::Instance() : nullptr;
}

// Uses a fixed step of 1/30 second without real waiting: Frames(60) advances the engine by two
// seconds almost at once.
void LaunchTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        engine::World::RunFrame(1.0f / 30.0f);
}

// The condition is tested before each frame and once more after the last, so a condition that
// already holds runs no frame, and a limit of 3 means up to 3 frames and 4 tests. The condition
// must tolerate being called repeatedly.
bool LaunchTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done())
            return true;
        engine::World::RunFrame(1.0f / 30.0f);
        // Gives other threads, such as a local server's, real time to make progress between
        // frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Returns copies, so the result stays usable after the Java log is cleared or grows.
std::vector<java::CallRecord> CallsOf(std::string_view method) {
    std::vector<java::CallRecord> found;
    for (auto& call : java::Runtime::Calls())
        if (call.method == method)
            found.push_back(call);
    return found;
}

// The path below /res has to agree with the one the client forms from its resource URL and
// platform folder. Only the folder's path is handed over, so a test may call this before
// BuildContent has filled it.
void LaunchTest::ServeRemote(testsupport::LoopbackServer& server) {
    server.ServeDirectory(RemoteFolder(), "/res" + std::string(assetsystem::texts::UrlSeparator) +
                                              AssetSystemInitialization::PlatformFolder() +
                                              std::string(assetsystem::texts::HostSuffix) +
                                              std::string(assetsystem::texts::UrlSeparator));
}

} // namespace launchtest
