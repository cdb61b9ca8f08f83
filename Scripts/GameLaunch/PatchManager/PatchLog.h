#pragma once

#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <string_view>

// The patch manager writes to the platform log directly.
namespace patch_log {

template <class... Args> void Info(std::string_view format, const Args&... args) {
    engine::LogSink::Write(engine::LogType::Info, fmt::format(fmt::runtime(format), args...));
}

template <class... Args> void Error(std::string_view format, const Args&... args) {
    engine::LogSink::Write(engine::LogType::Error, fmt::format(fmt::runtime(format), args...));
}

} // namespace patch_log
