#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

// The local date and time, for time stamps in logs. Tests can set the clock.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // The platform's default text form of a local date and time, e.g. "2026-12-30 01:05:23".
    static std::string Format(TimePoint when);
    static std::string NowText() { return Format(Now()); }

    // An empty source restores the system clock.
    static void SetSource(std::function<TimePoint()> source);
};

} // namespace engine
