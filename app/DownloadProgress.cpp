/*
 * Turns the patch manager's download state into console lines. A poll copies the byte counts and
 * speed into the object, then decides from the downloading flag, the remembered active flag and
 * the time of the last line whether to print. Nothing is printed before a patch manager exists.
 */
#include "app/DownloadProgress.h"

#include "Scripts/GameLaunch/PatchManager/PatchManager.h"
#include "app/Console.h"
#include "app/RunnerTexts.h"

#include <fmt/format.h>

namespace {

constexpr auto kPrintInterval = std::chrono::milliseconds(500);

// Divides by 1024 at most three times, which keeps the index inside the array: 512 stays 512 B,
// 1536 gives 1.5 KiB.
std::string Bytes(double bytes) {
    constexpr const char* units[] = {"B", "KiB", "MiB", "GiB"};
    int unit = 0;
    while (bytes >= 1024.0 && unit < 3) {
        bytes /= 1024.0;
        ++unit;
    }
    return unit == 0 ? fmt::format("{:.0f} {}", bytes, units[unit])
                     : fmt::format("{:.1f} {}", bytes, units[unit]);
}

} // namespace

void DownloadProgress::Poll() {
    if (!PatchManager::HasInstance())
        return;
    PatchManager& manager = *PatchManager::Instance();
    const UpdateProgressInfo& progress = manager.GetUpdateProgress();
    const bool downloading = manager.IsDownloading();
    // A download that has just stopped passes this check once more, because active is still set;
    // that poll prints the last line and clears it.
    if (!downloading && !active)
        return;
    downloaded = progress.sizeDownloaded;
    total = progress.sizeToDownload;
    speed = progress.speed;
    const auto now = std::chrono::steady_clock::now();
    if (downloading && (!active || now - lastPrint >= kPrintInterval)) {
        active = true;
        lastPrint = now;
        Print(false);
    } else if (!downloading) {
        active = false;
        Print(true);
    }
}

void DownloadProgress::Print(bool done) const {
    namespace texts = runner_texts;
    const std::string line =
        done ? fmt::format(fmt::runtime(texts::kProgressDone), Bytes(static_cast<double>(downloaded)),
                           Bytes(static_cast<double>(total)))
             : fmt::format(fmt::runtime(texts::kProgress), Bytes(static_cast<double>(downloaded)),
                           Bytes(static_cast<double>(total)), Bytes(speed));
    Say(line);
}
