#pragma once

#include "tests/support/LoopbackServer.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace testsupport {

// Builders for the faults the loopback server injects, one kind each.
Fault WithStatus(int status);
Fault Dropping(int64_t after);
Fault Announcing(std::string length);
// Waits `pause` after `after` body bytes: longer than the one-second timeouts the tests set.
Fault Stalling(int64_t after, std::chrono::milliseconds pause = std::chrono::milliseconds(3000));
Fault Slow(size_t chunk, std::chrono::milliseconds delay);
Fault IgnoringRange();
Fault WithStatusAndBody(int status);
Fault RangeFrom(int64_t first);
Fault WithContentRange(std::string value);
Fault Unannounced();
Fault Endless();

} // namespace testsupport
