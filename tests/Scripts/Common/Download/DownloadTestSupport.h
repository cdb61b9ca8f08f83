#pragma once

#include "Platform/Web/Request.h"
#include "Scripts/Common/Download/DownloadHandlerFileRange.h"
#include "tests/support/Files.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace downloadtest {

// A body whose bytes depend on their offset, so a shifted or repeated slice is caught.
std::string PatternBody(size_t size);
using testsupport::ReadFile;
using testsupport::WriteFile;

// Runs frames of `dt` game seconds until `done` or the wall-clock limit; true when done.
bool RunFramesUntil(const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(10), float dt = 1.0f / 30.0f);

// A room check that never refuses.
bool AnyRoom(int64_t bytes);

// A ranged GET of `url` into `path`, not yet sent.
struct RangeDownload {
    std::unique_ptr<web::Request> request;
    DownloadHandlerFileRange* handler = nullptr;

    RangeDownload(const std::string& url, const std::filesystem::path& path, int timeoutSeconds,
                  DownloadHandlerFileRange::RoomCheck hasRoomFor = AnyRoom, int64_t knownSize = 0);
    // Sends and runs frames until done; false when the time ran out.
    bool Run(std::chrono::milliseconds limit = std::chrono::seconds(10));
};

} // namespace downloadtest
