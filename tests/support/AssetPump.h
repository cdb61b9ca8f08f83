#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

// Drains the main-thread queue and updates the asset system until `done` or `limit` passed; true when done.
bool PumpAssets(const std::function<bool()>& done, std::chrono::milliseconds limit);

} // namespace testsupport
