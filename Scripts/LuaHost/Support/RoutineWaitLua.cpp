/*
 * Gives scripts a value class with four factories for the engine's wait instructions. The two that
 * take seconds pass them through CheckedSeconds first, so a bad number raises an argument error in
 * the calling script instead of reaching the engine.
 */
#include "Platform/Engine/Routine.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Error.h"
#include "Scripts/LuaHost/Support/SupportLua.h"
#include "Scripts/LuaHost/Support/SupportTexts.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A wait that never ends (NaN, infinity) is refused at the edge.
float CheckedSeconds(double seconds) {
    // The magnitude is tested before narrowing: 1e39 is a finite double but exceeds the largest
    // float, about 3.4e38.
    if (!std::isfinite(seconds) || std::abs(seconds) > std::numeric_limits<float>::max())
        throw lua::ArgumentError(fmt::format(fmt::runtime(support_texts::kBadSeconds), seconds));
    return static_cast<float>(seconds);
}

} // namespace

void BindRoutineWaits(lua::Environment& environment) {
    lua::Class<engine::Wait>(environment.State(), std::string(support_texts::kWaitClass),
                             lua::Semantics::Value)
        .Static("NextFrame", [] { return engine::NextFrame(); })
        .Static("Seconds", [](double seconds) { return engine::Seconds(CheckedSeconds(seconds)); })
        .Static("RealSeconds", [](double seconds) { return engine::RealSeconds(CheckedSeconds(seconds)); })
        .Static("EndOfFrame", [] { return engine::EndOfFrame(); });
}
