#pragma once

#include "app/CdnServer.h"
#include "app/DownloadProgress.h"
#include "app/Options.h"
#include "app/ScriptErrorWatch.h"
#include "app/StartupWatch.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Runs the client headless: prepares the app's folders, serves the CDN folder when asked, loads the
// first scene and runs frames until the scripts quit, a limit is reached or a fatal error occurs.
namespace java {
class NativeBridgeFake;
}

class Runner {
public:
    explicit Runner(Options options);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // The exit status.
    int Run();

private:
    // None when the first scene is loaded; else the exit status.
    std::optional<int> Prepare();
    bool PrepareFolders();
    bool StartServer();
    bool LoadScene();
    int RunFrames();
    void Shutdown();
    float NextStep(std::chrono::steady_clock::time_point& last) const;
    int Finish(double seconds);
    int Fail(int status, const std::string& message) const;
    std::optional<std::string> ResolveUrl(const std::optional<std::string>& url) const;

    Options options;
    CdnServer server;
    std::unique_ptr<java::NativeBridgeFake> sdk;
    DownloadProgress progress;
    StartupWatch startup;
    ScriptErrorWatch scriptErrors;
    std::string failure;
    std::string lastError;
    int logListener = 0;
    uint64_t frames = 0;
};
