/*
 * Looks up cut-scene functions in the Lua environment's global table. A missing host gives an
 * empty result silently, while a missing function is also logged under the caller's name.
 */
#include "Scripts/Timeline/CustomTracks/PlotScripts.h"

#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTexts.h"

#include <fmt/format.h>

namespace texts = custom_track_texts;

bool PlotScripts::HostExists() {
    // HasInstance comes first so that Instance is not called when there is no manager.
    return LuaManager::HasInstance() && LuaManager::Instance()->GetLuaEnv();
}

std::optional<lua::Function> PlotScripts::Find(const char* function, const char* caller) {
    if (!HostExists())
        return std::nullopt;
    std::optional<lua::Function> found =
        LuaManager::Instance()->GetLuaEnv()->Global().GetFunction({texts::kPlotModule, function});
    if (!found)
        Logger::LogError(texts::kScriptFailed, caller, function, texts::kNoScriptFunction);
    return found;
}
