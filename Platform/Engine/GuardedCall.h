#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Runs work; an exception that escapes it is written to the platform log with failureFormat, whose one
// placeholder takes the exception's text.
void RunGuarded(std::string_view failureFormat, const std::function<void()>& work);

} // namespace engine
