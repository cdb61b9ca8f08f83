#pragma once

#include "Platform/Engine/Routine.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

// Fetches texts with a per-try time-out and a fixed number of tries, and files into the
// persistent data folder. Main thread only.
class WebDownloader : public ComponentSingleton<WebDownloader> {
public:
    using TextCallback = std::function<void(const std::string& text)>;
    using FileCallback = std::function<void(bool saved)>;

    int TryCount = 2;
    // Seconds per try.
    int TimeOut = 10;

    // The callback gets the body, or download_texts::kTextDownloadFailed once every try failed. A
    // body longer than maxBytes fails its try.
    void DownloadText(std::string uri, TextCallback callback,
                      int64_t maxBytes = std::numeric_limits<int64_t>::max());
    // Saves the body under `path` in the persistent data folder; a path that is absolute or
    // leaves that folder is refused. The callback (optional) runs once, when the download ends.
    void DownloadFile(std::string uri, std::string path, FileCallback callback = {});

private:
    engine::Routine DownloadTextRoutine(std::string uri, TextCallback callback, int64_t maxBytes);
    engine::Routine DownloadFileRoutine(std::string uri, std::filesystem::path target, FileCallback callback);
};
