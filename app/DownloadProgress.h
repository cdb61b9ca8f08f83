#pragma once

#include <chrono>
#include <cstdint>

// The console's progress line of a running content download: bytes, total and speed, at most twice
// a second, and a last line when the download ends.
class DownloadProgress {
public:
    // Once a frame, after the frame ran.
    void Poll();

private:
    void Print(bool done) const;

    bool active = false;
    std::chrono::steady_clock::time_point lastPrint;
    int64_t downloaded = 0;
    int64_t total = 0;
    float speed = 0.0f;
};
