/*
 * Runs the launcher from its scene through to the running scripts, including the SDK gate, a
 * failing game module and restarts. A test builds content, writes the configuration, loads the
 * scene and then runs frames until the Lua `calls` list shows how far the start-up got. Because a
 * restart replaces the Lua environment, a global mark set in the old one tells the two apart.
 * Loops that launch several times reset the world and the asset system themselves, as SetUp runs
 * only once per test.
 */
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Platform/Java/SendMessage.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"
#include "Scripts/Common/SDK/NativeServiceTexts.h"
#include "Scripts/Common/SDK/VornikSDK.h"
#include "Scripts/Framework/UIAssetManager/UIAssetManagerEntity.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "Scripts/LuaHost/Support/SupportLua.h"
#include "tests/Scripts/GameLaunch/Launcher/LaunchFixture.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace receiver = native_texts::receiver;
using launchtest::CallsOf;
using launchtest::LaunchTest;
using launchtest::ScriptCalls;
using Calls = std::vector<std::string>;

// The entries RecordingScripts leaves after a full start; a list of this length is the usual sign
// that the start-up reached the game module.
const Calls kStarted = {"main", "hotfix start", "game start"};

// Messages from the Java side address their target by object name, and the receiver's object is
// named after its type.
std::string ReceiverName() {
    return engine::TypeName<NativeCallbackReceiver>();
}

// Looks up the one pair that the fixture's mapping contains. False also covers the time before the
// entity or its package manager exists.
bool MappingLoaded() {
    auto* entity = engine::World::FindObjectOfType<UIAssetManagerEntity>();
    return entity && entity->GetPackageManager() &&
           entity->GetPackageManager()->GetPackageHelper().FindPackageOfItem("MainWindow") == "Main";
}

// What reached the scripts' dispatcher of the current environment.
Calls Received() {
    Calls texts;
    lua::Environment* environment = LuaManager::HasInstance() ? LuaManager::Instance()->GetLuaEnv() : nullptr;
    // Stays empty without an environment or before the main module has run; the loop condition
    // below handles both.
    auto list = environment ? environment->Global().GetTable("received") : std::nullopt;
    for (size_t i = 1; list && i <= list->Length(); ++i)
        texts.push_back(list->Get(static_cast<lua_Integer>(i)).AsString());
    return texts;
}

// Tells the current environment from the next one.
void MarkEnvironment() {
    // The mark is an ordinary Lua global, so it disappears together with its environment.
    auto error = LuaManager::Instance()->GetLuaEnv()->DoString("marked = true", "=test");
    ASSERT_FALSE(error) << error->Message();
}

// False both for a new environment and for none at all. Needs an existing Lua manager, so it is
// called only after a first start.
bool EnvironmentMarked() {
    lua::Environment* environment = LuaManager::Instance()->GetLuaEnv();
    const lua::Any marked = environment ? environment->Global().Get("marked") : lua::Any();
    return marked.IsBool() && marked.AsBool();
}

class StartupTest : public LaunchTest {
protected:
    // The receiver forwards to the dispatcher once OnGameStart has bound it.
    static bool DispatcherBound() {
        // Sends a real login message and checks that it arrives as event and payload. Three frames
        // are allowed for delivery, and only the last entry is compared.
        java::SendMessage(ReceiverName(), std::string(receiver::kOnLoginReturn), "probe");
        RunUntil([] { return !Received().empty(); }, 3);
        return !Received().empty() &&
               Received().back() == std::string(receiver::kEventLoginReturn) + "|probe";
    }

    // The configuration is written first because the launcher reads it by name when the scene
    // comes up. BuildContent must have run before.
    void Launch(const nlohmann::json& config, int playMode = 1) {
        WriteResource("LaunchConfig", config);
        LoadLaunchScene(LauncherFields(playMode));
    }
};

// The reference run, with the built-in login on and the default play mode 1.
TEST_F(StartupTest, TheFirstSceneStartsTheClientAndHandsOverToTheScripts) {
    BuildContent(launchtest::RecordingScripts());
    Launch({{"LoginUI", true}, {"Reporter", true}});

    ASSERT_TRUE(RunUntil([] { return ScriptCalls().size() == kStarted.size(); }));

    EXPECT_EQ(ScriptCalls(), kStarted);
    GameLaunch* launcher = Launcher();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->GetSceneObject().GetName(), "Launcher");
    EXPECT_TRUE(MappingLoaded());
    EXPECT_TRUE(launcher->logoImg->IsVisible());
    EXPECT_TRUE(launcher->loginBgImg->IsVisible());
    EXPECT_EQ(launcher->GetLoginHandles().size(), 3u);
    // The scene contains this object as inactive, so being active shows that the Reporter setting
    // was applied.
    EXPECT_TRUE(launcher->reporterGo->IsActiveSelf());
    ASSERT_TRUE(launcher->loginVideo);
    EXPECT_TRUE(launcher->loginVideo->GetUrl().ends_with(".mp4"));
    ASSERT_FALSE(CallsOf(java::bridge::kCheckPoint).empty());
    EXPECT_EQ(CallsOf(java::bridge::kCheckPoint)[0].args[0].AsInt(), 1000);
    // The built-in login: the launcher neither starts the SDK nor waits for it.
    EXPECT_TRUE(CallsOf(java::bridge::kInit).empty());
    EXPECT_TRUE(DispatcherBound());
}

// This main module has no SdkManager, so binding the dispatcher fails. The failure must be logged
// after the scripts have started, and the launcher must remain enabled.
TEST_F(StartupTest, ScriptsWithoutADispatcherStillEndTheStartUp) {
    launchtest::Content content = launchtest::RecordingScripts();
    content.mainModule = "calls = { 'main' }";
    BuildContent(content);
    Launch({{"LoginUI", true}});

    ASSERT_TRUE(RunUntil([] { return ScriptCalls().size() == kStarted.size(); }));
    ASSERT_TRUE(RunUntil([this] { return log.Contains(engine::LogType::Error, "OnGameStart"); }, 5));
    EXPECT_TRUE(engine::World::FindObjectOfType<GameLaunch>()->IsActiveAndEnabled());
}

// One way the SDK can answer its start, with the two flags expected afterwards.
struct GateCase {
    const char* name;
    std::vector<java::Message> answer;
    bool success;
    bool timeout;
};

// With LoginUI off the launcher starts the SDK and holds back the mapping and all scripts until it
// gets an answer. Success and failure both open the gate; they differ only in the flag that is
// set.
TEST_F(StartupTest, WithoutTheBuiltInLoginTheMappingWaitsForTheSdk) {
    const auto answer = [](std::string_view method, std::string text) {
        return java::Message{ReceiverName(), std::string(method), std::move(text)};
    };
    const GateCase cases[] = {
        {"success",
         {answer(receiver::kOnSDKAction, "SDKInitStart"), answer(receiver::kOnInitSDKSuccess, "rv")},
         true,
         false},
        {"time-out", {answer(receiver::kOnInitSDKFailed, "3")}, false, true},
    };
    BuildContent(launchtest::RecordingScripts());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one build, so everything the previous launch left behind is cleared by
        // hand, including the static SDK flags, which a world reset does not cover.
        engine::World::Reset();
        assets::AssetSystem::Destroy();
        java::Runtime::ClearLog();
        VornikSDK::SetInitSuccess(false);
        VornikSDK::SetInitTimeout(false);
        // Queued before the launch and held until FireHeld, which gives the test control over how
        // long the launcher waits.
        bridge->QueueAnswer(java::bridge::kInit, c.answer, java::Timing::WhenFired());
        Launch({{"LoginUI", false}});

        // Two seconds of engine time without an answer: exactly one init call, no mapping and no
        // scripts, yet the login visuals are already showing.
        Frames(60);
        EXPECT_EQ(CallsOf(java::bridge::kInit).size(), 1u);
        EXPECT_FALSE(MappingLoaded());
        EXPECT_TRUE(ScriptCalls().empty());
        ASSERT_TRUE(Launcher());
        EXPECT_EQ(Launcher()->GetLoginHandles().size(), 3u);

        // Delivers the held messages, two for success and one for the time-out, and returns how
        // many there were.
        EXPECT_EQ(bridge->FireHeld(), c.answer.size());
        ASSERT_TRUE(RunUntil([] { return ScriptCalls().size() == kStarted.size(); }));
        EXPECT_TRUE(MappingLoaded());
        EXPECT_EQ(VornikSDK::GetInitSuccess(), c.success);
        EXPECT_EQ(VornikSDK::GetInitTimeout(), c.timeout);
    }
}

// If the init call itself throws, no answer will ever arrive. The launcher must treat this as a
// time-out, or the start-up would wait forever.
TEST_F(StartupTest, AThrownSdkStartOpensTheGateAsATimeOut) {
    BuildContent(launchtest::RecordingScripts());
    VornikSDK::SetInitSuccess(false);
    VornikSDK::SetInitTimeout(false);
    bridge->SetFailure(java::bridge::kInit, java::JavaException(java::FailureKind::Raised, "init"));
    Launch({{"LoginUI", false}});

    ASSERT_TRUE(RunUntil([] { return ScriptCalls().size() == kStarted.size(); }));
    EXPECT_TRUE(MappingLoaded());
    EXPECT_TRUE(VornikSDK::GetInitTimeout());
    EXPECT_FALSE(VornikSDK::GetInitSuccess());
}

// Play mode 2 is the host mode here: its sandbox cache is wiped after a failed game start, while
// in mode 1 the cached file stays.
TEST_F(StartupTest, AFailedGameStartWipesTheCacheOnlyInHostMode) {
    testsupport::LoopbackServer server;
    ServeRemote(server);
    launchtest::Content content = launchtest::RecordingScripts();
    // Fails while the module is loading, so `calls` ends after the hot-fix entry.
    content.gameModule = "error('the game scripts are broken')";
    BuildContent(content);
    for (int playMode : {1, 2}) {
        SCOPED_TRACE(playMode);
        engine::World::Reset();
        assets::AssetSystem::Destroy();
        // An arbitrary file in the package's sandbox folder; whether it is still there shows if
        // the cache was wiped. It is created anew in each round.
        const fs::path marker = SandboxFolder() / "DefaultPackage" / "cached.bin";
        fs::create_directories(marker.parent_path());
        std::ofstream(marker) << "cached";
        Launch({{"LoginUI", true}, {"ResURL", {server.Url("/res")}}}, playMode);

        ASSERT_TRUE(RunUntil([] { return ScriptCalls().size() >= 2; }));
        EXPECT_EQ(ScriptCalls(), (Calls{"main", "hotfix start"}));
        EXPECT_EQ(fs::exists(marker), playMode == 1);
        // The routine still ends by binding the dispatcher.
        EXPECT_TRUE(DispatcherBound());
    }
}

// The restart is deferred: both requests are made within one frame, the second is only logged, and
// the old environment stays in place until the next frame runs.
TEST_F(StartupTest, RestartBringsTheClientBackUpOneFrameLaterAndIgnoresASecondRequest) {
    BuildContent(launchtest::RecordingScripts());
    Launch({{"LoginUI", true}});
    ASSERT_TRUE(RunUntil([] { return ScriptCalls().size() == kStarted.size(); }));
    GameLaunch* launcher = Launcher();
    // Needed because `calls` looks the same before and after a successful restart.
    MarkEnvironment();
    log.Clear();

    launcher->RestartGame();
    launcher->RestartGame();
    EXPECT_TRUE(log.Contains(game_launch_texts::kRestartIgnored));
    EXPECT_TRUE(EnvironmentMarked());

    // One frame is enough to replace the environment, but not to run the scripts again.
    Frames(1);
    // A new environment that has run nothing yet: the mapping loads first.
    EXPECT_FALSE(EnvironmentMarked());
    EXPECT_TRUE(ScriptCalls().empty());
    ASSERT_TRUE(RunUntil([] { return ScriptCalls().size() == kStarted.size(); }));
    EXPECT_EQ(ScriptCalls(), kStarted);
    EXPECT_TRUE(assets::AssetSystem::GetDefaultPackage()->IsInitialized());
    EXPECT_FALSE(log.Contains("Restart download"));
    // Both shows keep their handles until the scripts hide the visuals.
    EXPECT_EQ(launcher->GetLoginHandles().size(), 6u);
    EXPECT_TRUE(DispatcherBound());
    // Stands in for the scripts hiding the login: the 3 handles of the first start and the 3 of
    // the restart are all released, and the package has none left.
    launcher->ShowLoginVideo(false);
    EXPECT_TRUE(launcher->GetLoginHandles().empty());
    EXPECT_EQ(assets::AssetSystem::GetDefaultPackage()->HandleCount(), 0u);

    // Once done, a new request restarts again.
    log.Clear();
    // Shows that the guard is cleared once a restart has finished, rather than blocking every
    // later request.
    launcher->RestartGame();
    EXPECT_FALSE(log.Contains(game_launch_texts::kRestartIgnored));
}

// Guards against bus registrations of the old environment getting in the way of the new one, which
// would make the second game start fail and, in host mode, cost the cache.
TEST_F(StartupTest, InHostModeAGameThatListensOnTheBusStartsAgainAfterARestartAndTheCacheStays) {
    // A function-local static runs once per process, so repeating the test does not add the binder
    // twice. It is added before Launch creates the environment.
    static const bool bound = [] {
        LuaManager::AddBinder(BindLuaMessenger);
        return true;
    }();
    (void)bound;
    testsupport::LoopbackServer server;
    ServeRemote(server);
    launchtest::Content content = launchtest::RecordingScripts();
    // Registers a message type and a listener on every start, so the same registration is repeated
    // after the restart.
    content.gameModule = R"(
GameMain = {
  Start = function()
    local Bus = Native.LuaMessenger
    Bus.MessageNameTypeMap:set_Item('Score', Native.Type.Callback(Native.Types.Int32))
    Bus.AddListener('Score', Bus.CreateDelegate('Score', function(n) calls[#calls + 1] = 'score ' .. n end))
    calls[#calls + 1] = 'game start'
  end,
  Stop = function() end,
}
)";
    BuildContent(content);
    const fs::path marker = SandboxFolder() / "DefaultPackage" / "cached.bin";
    fs::create_directories(marker.parent_path());
    std::ofstream(marker) << "cached";
    Launch({{"LoginUI", true}, {"ResURL", {server.Url("/res")}}}, 2);
    ASSERT_TRUE(RunUntil([] { return ScriptCalls() == kStarted; }));

    MarkEnvironment();
    Launcher()->RestartGame();
    // Comparing the list alone would succeed immediately, because the old environment already
    // holds the same entries; the missing mark proves it is the new one.
    ASSERT_TRUE(RunUntil([] { return !EnvironmentMarked() && ScriptCalls() == kStarted; }));
    EXPECT_TRUE(LuaManager::Instance()->GetHasGameStart());
    EXPECT_TRUE(fs::exists(marker));
    // Broadcasting 3 must add exactly one entry, `score 3`, so the new listener works and no older
    // one answers as well.
    auto error =
        LuaManager::Instance()->GetLuaEnv()->DoString("Native.LuaMessenger.Broadcast('Score', 3)", "=test");
    ASSERT_FALSE(error) << error->Message();
    EXPECT_EQ(ScriptCalls(), (Calls{"main", "hotfix start", "game start", "score 3"}));
}

// The download comes before the scripts, but it is not a condition for them: they start again even
// when the files cannot be fetched.
TEST_F(StartupTest, RestartDownloadsTheTagBeforeTheScriptsStartAgain) {
    launchtest::Content content = launchtest::RecordingScripts();
    // Two files in a group that is tagged and not built in, so they can only come from the server
    // and are missing after the first start.
    content.extraFiles = {{"Initial/first.txt", std::string(3000, 'a')}, {"Initial/second.txt", "bb"}};
    content.extraGroups = {{{"name", "initial"},
                            {"folder", "Initial"},
                            {"type", "text"},
                            {"pack", "file"},
                            {"builtin", false},
                            {"tags", {"initial"}}}};
    BuildContent(content);
    // Adds up bundle sizes from the manifest rather than the source texts, since the log reports
    // what is downloaded.
    uint64_t tagBytes = 0;
    for (const auto& bundle : manifest.bundles)
        tagBytes += bundle.HasTag("initial") ? bundle.size : 0;
    // In the second round the server runs but has no files to offer, so the download fails while
    // the URL stays valid.
    for (bool served : {true, false}) {
        SCOPED_TRACE(served ? "served" : "not served");
        engine::World::Reset();
        assets::AssetSystem::Destroy();
        // Otherwise the files downloaded in the first round would still be there, and the second
        // would have nothing to fetch.
        std::filesystem::remove_all(SandboxFolder());
        testsupport::LoopbackServer server;
        if (served)
            ServeRemote(server);
        Launch({{"LoginUI", true}, {"ResURL", {server.Url("/res")}}}, 2);
        ASSERT_TRUE(RunUntil([] { return ScriptCalls().size() == kStarted.size(); }));
        // Confirms the starting point: the first launch must not have fetched the tagged file
        // already.
        ASSERT_TRUE(assets::AssetSystem::GetDefaultPackage()->IsNeedDownloadFromRemote("first"));
        MarkEnvironment();
        log.Clear();

        Launcher()->RestartGame();
        // Looked at when the new scripts are first seen running.
        bool localAtStart = false;
        // The package is examined inside the condition, in the very frame the restart is seen to
        // be complete, so a download finishing later would not be mistaken for an earlier one.
        ASSERT_TRUE(RunUntil([&] {
            if (EnvironmentMarked() || ScriptCalls() != kStarted)
                return false;
            auto* package = assets::AssetSystem::GetDefaultPackage();
            localAtStart =
                !package->IsNeedDownloadFromRemote("first") && !package->IsNeedDownloadFromRemote("second");
            return true;
        }));

        // Local when served and still remote when not; in both rounds the scripts were running by
        // then.
        EXPECT_EQ(localAtStart, served);
        // The size is logged in units of 1048576 bytes, at error level even when the download
        // succeeds.
        EXPECT_TRUE(
            log.Contains(engine::LogType::Error, Logger::Format(game_launch_texts::kRestartDownloadSize,
                                                                static_cast<double>(tagBytes) / 1048576.0)));
        // The failure message appears only in the round without files.
        EXPECT_EQ(log.Contains(engine::LogType::Error, "Restart download of tag initial failed"), !served);
    }
}

} // namespace
