/*
 * Puts the process-wide engine services into the state of a freshly launched device and drives the
 * patch manager by running frames. The manager reports through a callback that appends event names
 * to a log, and RunToEnd reads that log to find how the flow ended. Because the services are
 * shared by the whole process, one device must be destroyed before the next is created.
 * StartPackage has to run before the methods that ask for the default package's sandbox.
 */
#include "tests/Scripts/GameLaunch/PatchManager/PatchDevice.h"

#include "Platform/Application/Application.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"

#include <thread>

namespace fs = std::filesystem;

namespace patchtest {
namespace {

// The shift is done in 64 bits, since moving an int by 40 places would overflow. The result,
// 1099511627776, is the free space the fake Java side reports.
constexpr int64_t kPlentyOfSpace = int64_t{1} << 40;
constexpr float kFrameSeconds = 0.02f;

// Both addresses lead back to the local machine, so starting the package never depends on an
// outside host.
class NoRemote : public assets::IRemoteServices {
public:
    std::string MainUrl(const std::string& fileName) override { return "http://127.0.0.1:9/" + fileName; }
    std::string FallbackUrl(const std::string& fileName) override { return MainUrl(fileName); }
};

} // namespace

// Finds the event by trying the numbers up to SkipUpdate and comparing names. Numbers from 20 to
// 100 are turned down even if their name matches; an unknown name gives no value.
std::optional<UpdateEvent> EventNamed(const std::string& name) {
    for (int value = 0; value <= static_cast<int>(UpdateEvent::SkipUpdate); ++value) {
        const auto event = static_cast<UpdateEvent>(value);
        if (UpdateEventName(event) == name && (value <= 19 || value == 101))
            return event;
    }
    return std::nullopt;
}

// Clears what an earlier device may have left in the shared services before the new preferences
// path, Java side and callbacks are put in place.
PatchDevice::PatchDevice(const fs::path& builtin, const fs::path& sandbox, const fs::path& preferences)
    : builtin(builtin), sandbox(sandbox) {
    engine::World::Reset();
    engine::Dispatcher::Drain();
    engine::AppInfo::Reset();
    engine::Application::Reset();
    engine::Preferences::SetFilePath(preferences.string());
    bridge = std::make_unique<java::NativeBridgeFake>();
    bridge->SetResult(java::bridge::kGetFreeSpace, java::Result::Long(kPlentyOfSpace));
    // Hands out the address of the public member, so a test can still change config after
    // construction and the manager sees the change.
    PatchManager::SetAppConfigSource([this] { return &config; });
    PatchManager::Instance()->OnUpdateEvent = [this](const std::string& name) { events.push_back(name); };
}

PatchDevice::~PatchDevice() {
    // Resetting the world destroys the manager and stops its worker, so it comes before the
    // package, the config source and the Java side are taken away.
    engine::World::Reset();
    assets::AssetSystem::Destroy();
    engine::Dispatcher::Drain();
    // The installed source captured this device and must not be called after it is gone.
    PatchManager::SetAppConfigSource(nullptr);
    bridge.reset();
}

// May be called again on the same sandbox, which is how tests see the version that an update left
// behind.
bool PatchDevice::StartPackage() {
    if (assets::AssetSystem::IsInitialized())
        assets::AssetSystem::Destroy();
    assets::AssetSystem::SetRoots(assets::AssetRoots{builtin.string(), sandbox.string(), std::string()});
    assets::AssetSystem::Initialize();
    assets::ResourcePackage* package = assets::AssetSystem::CreatePackage("DefaultPackage");
    if (!package)
        return false;
    assets::AssetSystem::SetDefaultPackage(package);
    assets::InitializeParameters parameters;
    parameters.playMode = static_cast<int>(assets::PlayMode::Host);
    parameters.remoteServices = std::make_unique<NoRemote>();
    auto operation = package->InitializeAsync(std::move(parameters));
    // Initialization advances with the frames. A time-out is not handled here, because the
    // package's own state decides the result.
    RunUntil([&] { return operation->IsDone(); });
    return package->IsInitialized();
}

std::string PatchDevice::ResVersion() const {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    return package ? package->GetPackageVersion() : std::string();
}

// Needs a default package, so call it after StartPackage; ResVersion, by contrast, copes with
// none.
fs::path PatchDevice::PackageSandbox() const {
    return assets::AssetSystem::GetDefaultPackage()->GetSandboxRoot();
}

// The condition is tested before the first frame, so one that already holds costs no frame and no
// time.
bool PatchDevice::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        engine::World::RunFrame(kFrameSeconds);
        // The pause gives worker threads time to run. A frame counts as 20 ms but waits only about
        // 0.2 ms, so simulated time can run far ahead of real time.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// NeedUpdateApp and NeedUpdateRes count as ends too, so RunToEnd also returns there. A new closing
// event must be added here, or RunToEnd waits for its time limit.
bool PatchDevice::IsFinal(UpdateEvent event) {
    switch (event) {
    case UpdateEvent::GetVersionFailed:
    case UpdateEvent::IsUptodate:
    case UpdateEvent::NeedUpdateApp:
    case UpdateEvent::NeedUpdateRes:
    case UpdateEvent::UpdateComplete:
    case UpdateEvent::UpdateFailed:
    case UpdateEvent::UnzipFailed:
    case UpdateEvent::MergeFailed:
    case UpdateEvent::CheckMd5Failed:
    case UpdateEvent::MoveFailed:
    case UpdateEvent::DownloadFailed:
    case UpdateEvent::ShortOfSpace:
    case UpdateEvent::BadNetwork:
    case UpdateEvent::SkipUpdate:
        return true;
    default:
        return false;
    }
}

std::optional<UpdateEvent> PatchDevice::RunToEnd(std::chrono::milliseconds limit) {
    // Events logged before this call are ignored: with three in the log, the search begins at
    // index 3. A final event raised inside StartUpdate itself would therefore be missed.
    const size_t start = events.size();
    std::optional<UpdateEvent> final;
    RunUntil(
        [&] {
            // Several events can arrive in one frame; the first final one wins, and names that
            // EventNamed doesn't know are skipped.
            for (size_t i = start; i < events.size() && !final; ++i)
                if (auto event = EventNamed(events[i]); event && IsFinal(*event))
                    final = event;
            return final.has_value();
        },
        limit);
    return final;
}

} // namespace patchtest
