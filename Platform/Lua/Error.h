#pragma once

#include <stdexcept>
#include <string>

namespace lua {

// A Lua error seen from native code: the message and the Lua stack trace where it was raised.
class Error : public std::runtime_error {
public:
    Error(const std::string& message, std::string traceback = {})
        : std::runtime_error(message), traceback(std::move(traceback)) {}

    std::string Message() const { return what(); }
    const std::string& Traceback() const { return traceback; }

private:
    std::string traceback;
};

// Raised inside bound functions for bad arguments; turned into a Lua error at the boundary.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lua
