/*
 * Gives the current local date and time, from the system clock or from a replacement function, and
 * formats it as text.
 */
#include "Platform/Engine/WallClock.h"

#include <ctime>
#include <mutex>

namespace engine {
namespace {
constexpr const char* kDateTimeFormat = "%Y-%m-%d %H:%M:%S";

struct Source {
    std::mutex lock;
    std::function<WallClock::TimePoint()> now;
};

Source& State() {
    static Source source;
    return source;
}
} // namespace

WallClock::TimePoint WallClock::Now() {
    auto& source = State();
    // The lock is held while the replacement runs, so that function must not call Now or SetSource
    // itself: std::mutex can't be locked twice by one thread.
    std::lock_guard lock(source.lock);
    return source.now ? source.now() : std::chrono::system_clock::now();
}

std::string WallClock::Format(TimePoint when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A date with a four-digit year takes 19 characters, so 32 leaves room.
    char text[32];
    size_t length = std::strftime(text, sizeof(text), kDateTimeFormat, &local);
    return std::string(text, length);
}

void WallClock::SetSource(std::function<TimePoint()> source) {
    auto& state = State();
    std::lock_guard lock(state.lock);
    state.now = std::move(source);
}

} // namespace engine
