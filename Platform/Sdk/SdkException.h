#pragma once

#include <stdexcept>
#include <string>

namespace sdk {

// A failure reported by one of the phone's SDKs.
class SdkException : public std::runtime_error {
public:
    explicit SdkException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace sdk
