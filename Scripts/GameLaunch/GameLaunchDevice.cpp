/*
 * Fits the client to the device at start-up. DeviceSetup is the entry: it sets sleep and frame
 * rate, applies quality and resolution, then registers the log relay and prepares the SDK and the
 * login video. The decisions lie in QualityLevelFor and CappedResolution, which work on plain
 * numbers and change nothing; SetQualityByDevice and CapResolution read the device values, call
 * them and apply the result.
 */
#include "Scripts/GameLaunch/GameLaunch.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Render/Screen.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/Platform/PhotoPicker.h"
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"
#include "Scripts/Common/SDK/VornikSDK.h"
#include "Scripts/Framework/Video/VideoProblem.h"
#include "Scripts/GameLaunch/GameLaunchGuard.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"

#include <cmath>

namespace texts = game_launch_texts;

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kReferenceWidth = 720;
constexpr int kReferenceHeight = 1280;
// 720 / 1280 = 0.5625. The cast matters, since an integer division would give 0.
constexpr double kReferenceRatio = static_cast<double>(kReferenceWidth) / kReferenceHeight;

// A limit belongs to the tier above it: 3899 gives 1, 3900 gives 2 and 7900 gives 3.
int MemoryTier(int memoryMb) {
    return memoryMb < 3900 ? 1 : memoryMb < 7900 ? 2 : 3;
}

// A frequency of 0 gives the middle tier instead of the lowest when there are at least two
// processors: 8 at 0 MHz give 2, while 4 at 1400 give 1 and 4 at 2000 give 3.
int ProcessorTier(int processorCount, int frequencyMhz) {
    if (processorCount >= 4 && frequencyMhz > 1999)
        return 3;
    if (processorCount < 2)
        return 1;
    if (frequencyMhz == 0 || frequencyMhz >= 1500)
        return 2;
    return 1;
}

int GraphicsMemoryTier(int graphicsMemoryMb) {
    return graphicsMemoryMb < 512 ? 1 : graphicsMemoryMb < 1024 ? 2 : 3;
}

int RoundUpToEven(int size) {
    return size % 2 == 0 ? size : size + 1;
}

} // namespace

int GameLaunch::QualityLevelFor(int memoryMb, int processorCount, int frequencyMhz, int graphicsMemoryMb) {
    const int score = MemoryTier(memoryMb) + ProcessorTier(processorCount, frequencyMhz) +
                      GraphicsMemoryTier(graphicsMemoryMb);
    // Three tiers of 1 to 3 add up to 3 to 9. Tiers 2, 3 and 2 make 7, which is level 1; one tier
    // more makes 8, which is level 2.
    return score <= 4 ? 0 : score <= 7 ? 1 : 2;
}

std::optional<std::pair<int, int>> GameLaunch::CappedResolution(int screenWidth, int screenHeight) {
    if (screenWidth < 1 || screenHeight < 1)
        return std::nullopt;
    // One side stays at the reference and the other grows to keep the screen's shape: 1080 x 2160
    // has ratio 0.5 and becomes 720 x 1440, while 1536 x 2048 has 0.75 and becomes 960 x 1280.
    const double ratio = static_cast<double>(screenWidth) / screenHeight;
    int width = kReferenceWidth;
    int height = kReferenceHeight;
    if (ratio > kReferenceRatio)
        width = static_cast<int>(std::floor(ratio * kReferenceHeight));
    else if (ratio < kReferenceRatio)
        height = static_cast<int>(std::floor(kReferenceWidth / ratio));
    // A result at least as wide as the screen would not reduce it, so a 720 x 1440 screen gets
    // none.
    if (width < 1 || height < 1 || width >= screenWidth)
        return std::nullopt;
    // The width is below the screen's here, so rounding an odd one up reaches the screen width at
    // most.
    return std::pair{RoundUpToEven(width), RoundUpToEven(height)};
}

void GameLaunch::DeviceSetup() {
    engine::ScreenInfo::Current().sleepTimeout = static_cast<int>(engine::SleepTimeout::Never);
    engine::AppInfo::Current().targetFrameRate = kTargetFrameRate;
    if (reporterGo)
        reporterGo->SetActive(appConfig.Reporter);
    SetQualityByDevice();
    CapResolution();
    RunLaunchStep(texts::kStepAvatarPath, [] {
        if (PhotoPicker* picker = PhotoPicker::Instance())
            picker->SetAvatarPath(engine::AppInfo::Current().persistentDataPath);
    });
    // The headless platform names its graphics device, not an API.
    Logger::Log(texts::kGraphicsDevice, engine::DeviceInfo::Current().graphicsDeviceName);
    // The stored id keeps a second call from registering the relay again, which would forward the
    // same line twice.
    if (logReceiver == 0)
        logReceiver = engine::LogSink::AddLogReceived(&GameLaunch::ForwardLogToSdk);
    // With the login UI on, this method starts neither the callback receiver nor the SDK.
    if (!appConfig.LoginUI) {
        // The SDK answers the receiver by name: it must exist before the first Init, or the
        // answers are lost and the start gate never opens.
        if (NativeCallbackReceiver* receiver = NativeCallbackReceiver::Instance())
            receiver->Startup();
        // A start that threw sends no answer; the start gate must not wait for one.
        if (!RunLaunchStep(texts::kStepSdkInit, [] { VornikSDK::Init(); }))
            VornikSDK::SetInitTimeout(true);
    }
    RunLaunchStep(texts::kStepVideoCreate, [this] {
        VideoProblem* videoProblem = VideoProblem::Instance();
        if (loginVideo && videoProblem)
            videoProblem->OnVideoCreate(*loginVideo);
    });
}

void GameLaunch::SetQualityByDevice() {
    engine::DeviceInfo& device = engine::DeviceInfo::Current();
    const int level = QualityLevelFor(device.systemMemorySize, device.processorCount,
                                      device.processorFrequency, device.graphicsMemorySize);
    device.qualityLevel = level;
    Logger::Log(texts::kQualityLine, device.systemMemorySize, device.processorCount,
                device.processorFrequency, device.graphicsMemorySize, device.graphicsDeviceName, level);
}

void GameLaunch::CapResolution() {
    if (!engine::AppInfo::Current().isMobile)
        return;
    Logger::Log(texts::kDeviceName, engine::DeviceInfo::Current().deviceName);
    const engine::ScreenInfo& screen = engine::ScreenInfo::Current();
    const auto capped = CappedResolution(screen.width, screen.height);
    // No value means the screen keeps its size, and then VideoProblem is not given one either.
    if (!capped)
        return;
    const auto [width, height] = *capped;
    render::Screen::SetResolution(width, height, true);
    // Passes on the capped size, not the one read from the screen above, so that video and render
    // resolution agree.
    if (VideoProblem* videoProblem = VideoProblem::Instance())
        videoProblem->InitializeResolution(width, height);
    Logger::Log(texts::kResolutionLine, width, height);
}
