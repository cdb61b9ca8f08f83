#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class PlatformKind { Editor, Android, IPhone, Windows, Linux, OSX };

// What the app knows about itself; settable data, set by tests and the launcher.
struct AppInfo {
    PlatformKind platform = PlatformKind::Linux;
    bool isMobile = false;
    bool isEditor = false;
    std::string persistentDataPath = "persistent";
    std::string streamingAssetsPath = "streaming";
    std::string temporaryCachePath = "cache";
    std::string identifier = "com.example.gameclient";
    std::string version = "1.0.0";
    std::string engineVersion = "headless";
    std::string systemLanguage = "English";
    int targetFrameRate = 30;
    bool runInBackground = false;

    static AppInfo& Current();
    static void Reset();
};

struct SafeArea {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

enum class SleepTimeout { Never = -1, System = -2 };

// Screen in pixels, origin bottom left.
struct ScreenInfo {
    int width = 1280;
    int height = 720;
    float dpi = 160.0f;
    SafeArea safeArea{0.0f, 0.0f, 1280.0f, 720.0f};
    // The display's full height in pixels; resolution changes leave it alone.
    int systemHeight = 720;
    // Seconds, or a SleepTimeout value.
    int sleepTimeout = static_cast<int>(SleepTimeout::System);
    bool fullScreen = true;

    static ScreenInfo& Current();
    static void Reset();
};

struct DeviceInfo {
    std::string deviceModel = "headless";
    std::string deviceName = "headless";
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    std::string operatingSystem = "Linux";
    int systemMemorySize = 4096;   // MB
    int graphicsMemorySize = 1024; // MB
    std::string graphicsDeviceName = "none";
    int processorCount = 4;
    int processorFrequency = 2000; // MHz
    std::string processorType = "generic";
    int qualityLevel = 2;
    int64_t usedHeapSize = 64 * 1024 * 1024; // bytes

    static DeviceInfo& Current();
    static void Reset();
};

} // namespace engine
