#pragma once

#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace pools {

// The pools write to the engine's log directly.
template <class... Args> void PoolLog(engine::LogType type, std::string_view format, Args&&... args) {
    engine::LogSink::Write(type, fmt::format(fmt::runtime(format), std::forward<Args>(args)...));
}

} // namespace pools
