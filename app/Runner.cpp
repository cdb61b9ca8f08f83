/*
 * Takes a run from its first checks to its exit status. Run hooks the log, Prepare sets up
 * folders, server and scene, RunFrames loops until something ends the run, and Shutdown follows
 * either way. The preparation steps return false and leave their reason in a shared text that
 * Prepare prints. The frame count starts in LoadScene, which runs the first frame itself, and goes
 * on in the loop. The last error the log listener saw becomes the reason when the scripts end with
 * a nonzero status.
 */
#include "app/Runner.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/AppLaunch.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/Java/NativeBridgeFake.h"
#include "Platform/Lua/Engine/ApplicationLua.h"
#include "Platform/Web/FileUrl.h"
#include "Scripts/Bindings/ClientBindings.h"
#include "Scripts/Common/Logger/LoggerHelper.h"
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "Scripts/GameLaunch/GameLaunch.h"
#include "app/AppIdentity.h"
#include "app/ClientComponents.h"
#include "app/ClientRenderer.h"
#include "app/Console.h"
#include "app/FirstScene.h"
#include "app/RunnerTexts.h"

#include <fmt/format.h>

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
namespace texts = runner_texts;

namespace {

// Any other name gives Info; ParseOptions lets only info, warning and error through.
engine::LogType LevelOf(const std::string& name) {
    if (name == texts::kLevelError)
        return engine::LogType::Error;
    if (name == texts::kLevelWarning)
        return engine::LogType::Warning;
    return engine::LogType::Info;
}

bool IsErrorLevel(engine::LogType type) {
    return type == engine::LogType::Error || type == engine::LogType::Assert ||
           type == engine::LogType::Exception;
}

// Lines the scripts logged in their last frame reach the log before the run's last word.
void DrainRelay() {
    // A run can be refused before the relay exists, hence the check.
    if (LoggerHelper::HasInstance())
        LoggerHelper::Instance()->Drain();
}

} // namespace

Runner::Runner(Options options) : options(std::move(options)) {}

Runner::~Runner() {
    // The listener holds a pointer to this object, so it must go before the object does. An id of
    // 0 means Run has not registered one.
    if (logListener != 0)
        engine::LogSink::RemoveLogReceived(logListener);
}

int Runner::Run() {
    engine::LogSink::SetMinimumEchoLevel(LevelOf(options.logLevel));
    logListener = engine::LogSink::AddLogReceived(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            if (IsErrorLevel(type))
                lastError = message;
        });
    // A refused run skips the frames but not the shutdown, which therefore also meets an sdk that
    // was never made and a server that was never started.
    const std::optional<int> refused = Prepare();
    const int status = refused ? *refused : RunFrames();
    Shutdown();
    return status;
}

void Runner::Shutdown() {
    // Every object goes, so the Lua environment, the workers and the asset packages end before exit.
    engine::World::Reset();
    assets::AssetSystem::Destroy();
    // Drained while the sdk and the server still exist, so that calls queued during the teardown
    // above run before those two go.
    engine::Dispatcher::Drain();
    sdk.reset();
    server.Stop();
}

std::optional<int> Runner::Prepare() {
    std::error_code ec;
    const fs::path content(options.contentFolder);
    if (!fs::is_directory(content, ec))
        return Fail(texts::kExitFatal, fmt::format(fmt::runtime(texts::kNoContentFolder), content.string()));
    if (!fs::is_regular_file(content / texts::kFirstSceneFile, ec))
        return Fail(texts::kExitFatal, fmt::format(fmt::runtime(texts::kNoFirstScene), content.string(),
                                                   texts::kFirstSceneFile));
    std::string refusal;
    if (!ApplyAppIdentity(content, refusal))
        return Fail(texts::kExitFatal, refusal);
    // The first failure stops the chain and leaves its text in failure. The scene step comes last
    // because it resolves URLs against the running server's address.
    if (!PrepareFolders() || !StartServer() || !LoadScene())
        return Fail(texts::kExitFatal, failure);
    return std::nullopt;
}

bool Runner::PrepareFolders() {
    const fs::path data = fs::absolute(options.dataFolder);
    std::error_code ec;
    // Creating the cache folder also creates the data folder above it; folders already there are
    // no error.
    fs::create_directories(data / texts::kTemporaryFolder, ec);
    if (ec) {
        failure = fmt::format(fmt::runtime(texts::kNoDataFolder), data.string(), ec.message());
        return false;
    }
    engine::AppInfo& app = engine::AppInfo::Current();
    app.persistentDataPath = data.string();
    app.temporaryCachePath = (data / texts::kTemporaryFolder).string();
    app.streamingAssetsPath = fs::absolute(fs::path(options.contentFolder) / texts::kBuiltinFolder).string();
    web::SetBuiltinFolder(app.streamingAssetsPath);
    engine::Preferences::SetFilePath((data / texts::kPreferencesFile).string());
    GameUtility::SetDataFolderSource([] { return engine::AppInfo::Current().persistentDataPath; });
    // The phone's side of the publisher SDK, answering headless.
    sdk = std::make_unique<java::NativeBridgeFake>();
    sdk->SetDataFolder(data);
    Say(fmt::format(fmt::runtime(texts::kStarting), options.contentFolder, data.string()));
    return true;
}

bool Runner::StartServer() {
    if (!options.serveFolder)
        return true;
    std::string error;
    if (!server.Start(*options.serveFolder, error)) {
        failure = fmt::format(fmt::runtime(texts::kServeFailed), *options.serveFolder, error);
        return false;
    }
    Say(fmt::format(fmt::runtime(texts::kServing), *options.serveFolder, server.BaseUrl()));
    return true;
}

// Without a served folder the URL passes unchanged, so one that was not given stays absent and
// overrides nothing. With one, an absent URL becomes the server's address, and {serve}/res becomes
// that address followed by /res.
std::optional<std::string> Runner::ResolveUrl(const std::optional<std::string>& url) const {
    if (!options.serveFolder)
        return url;
    if (!url)
        return server.BaseUrl();
    std::string resolved = *url;
    const std::string placeholder(texts::kServePlaceholder);
    // The search resumes where the address was inserted, which relies on the address not
    // containing the placeholder.
    for (size_t at = resolved.find(placeholder); at != std::string::npos; at = resolved.find(placeholder, at))
        resolved.replace(at, placeholder.size(), server.BaseUrl());
    return resolved;
}

bool Runner::LoadScene() {
    const fs::path file = fs::path(options.contentFolder) / texts::kFirstSceneFile;
    std::string error;
    const auto scene = LoadFirstScene(file, error);
    if (!scene) {
        failure = fmt::format(fmt::runtime(texts::kBadFirstScene), file.string(), error);
        return false;
    }
    RegisterClientComponents();
    RegisterClientBindings();
    InstallClientRenderer();
    // The app launches: its hooks run and the splash screen shows before the first scene loads.
    engine::AppLaunch::Launch();
    if (!engine::World::LoadScene(std::string(texts::kFirstSceneName), *scene)) {
        failure = fmt::format(fmt::runtime(texts::kSceneRefused), file.string());
        return false;
    }
    // The scene is built at the end of the first frame; the launcher starts in the second.
    engine::World::RunFrame(options.frameStep);
    // This frame counts towards --frames: with --frames 1 the loop finds 1 >= 1 and stops before
    // running another.
    ++frames;
    GameLaunch* launcher = engine::World::FindObjectOfType<GameLaunch>();
    if (launcher == nullptr) {
        failure = fmt::format(fmt::runtime(texts::kNoLauncher), file.string());
        return false;
    }
    // The launcher now exists but has not started, so overrides still take effect. The fields are
    // filled by position and both URLs have the same type, so swapping them would still compile.
    ApplyOverrides(*launcher, LauncherOverrides{options.playMode, ResolveUrl(options.versionUrl),
                                                ResolveUrl(options.resourceUrl)});
    return true;
}

float Runner::NextStep(std::chrono::steady_clock::time_point& last) const {
    if (!options.realTime)
        return options.frameStep;
    const auto step = std::chrono::duration<double>(options.frameStep);
    // Time is counted from the previous wake-up: with a step of 20 ms, a frame that took 5 ms
    // sleeps about 15, while one that took 50 ms does not sleep and yields about 0.05 s. Later
    // frames do not make up the lost time.
    std::this_thread::sleep_until(last +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(step));
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    return dt;
}

int Runner::RunFrames() {
    // Preparation and the first frame do not count towards the time limit.
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Quitting is tested before the limits, so a game that ends itself on its last allowed frame
    // gets its own status, not 3.
    while (!engine::World::IsQuitting()) {
        if (options.frameLimit && frames >= static_cast<uint64_t>(*options.frameLimit)) {
            engine::World::Quit();
            return Fail(texts::kExitLimit, fmt::format(fmt::runtime(texts::kFrameLimit), frames));
        }
        if (options.timeLimit && elapsed() >= *options.timeLimit) {
            engine::World::Quit();
            return Fail(texts::kExitLimit, fmt::format(fmt::runtime(texts::kTimeLimit), elapsed(), frames));
        }
        engine::World::RunFrame(NextStep(last));
        ++frames;
        progress.Poll();
        if (options.failOnScriptError) {
            // The watch has listened since the Runner was constructed, so an error logged during
            // preparation also stops the run here.
            if (const auto error = scriptErrors.First()) {
                engine::World::Quit();
                return Fail(texts::kExitFatal, fmt::format(fmt::runtime(texts::kScriptErrorStop), *error));
            }
        }
        if (const auto error = startup.TakeFailure())
            return Fail(texts::kExitFatal, fmt::format(fmt::runtime(texts::kStartupFailed), *error));
    }
    return Finish(elapsed());
}

int Runner::Finish(double seconds) {
    // Drained before lastError is read, because a relayed error line can still set it.
    DrainRelay();
    int status = lua::ApplicationBinding::ExitCode();
    if (status == texts::kExitNormal) {
        Say(fmt::format(fmt::runtime(texts::kEndedNormally), frames, seconds));
        return status;
    }
    // A process exit status keeps eight bits, so 256 would reach the shell as 0, a normal end;
    // values outside 0 to 255 become 1 instead.
    if (status < 0 || status > texts::kMaxExitStatus)
        status = texts::kExitFatal;
    const std::string reason = lastError.empty() ? std::string(texts::kNoReason) : lastError;
    return Fail(status, fmt::format(fmt::runtime(texts::kEndedWithStatus), status, frames, reason));
}

int Runner::Fail(int status, const std::string& message) const {
    DrainRelay();
    Say(message);
    return status;
}
