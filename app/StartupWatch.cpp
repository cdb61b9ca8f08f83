/*
 * Listens to the log for as long as the object lives and holds one error line of the Lua host at a
 * time, the first one written before the game started. TakeFailure gives that line up and reports
 * it only if the game has still not started.
 */
#include "app/StartupWatch.h"

#include "Platform/Engine/LogSink.h"
#include "Scripts/LuaHost/LuaHostTexts.h"
#include "Scripts/LuaHost/LuaManager.h"

#include <string_view>

namespace {

// Every error line of the Lua host starts like its error format.
std::string_view HostPrefix() {
    const std::string_view format = lua_host_texts::kErrorFormat;
    return format.substr(0, format.find('{'));
}

bool GameNotStarted() {
    if (!LuaManager::HasInstance())
        return false;
    const LuaManager* host = LuaManager::Instance();
    return host->GetLuaEnv() != nullptr && !host->GetHasGameStart();
}

} // namespace

StartupWatch::StartupWatch() {
    listener = engine::LogSink::AddLogReceived(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            // A held line blocks later ones until it is taken.
            if (type == engine::LogType::Info || type == engine::LogType::Warning || !pending.empty())
                return;
            if (message.starts_with(HostPrefix()) && GameNotStarted())
                pending = message.substr(0, message.find('\n'));
        });
}

StartupWatch::~StartupWatch() {
    engine::LogSink::RemoveLogReceived(listener);
}

std::optional<std::string> StartupWatch::TakeFailure() {
    if (pending.empty())
        return std::nullopt;
    std::string failure = std::move(pending);
    // A moved-from string has no guaranteed content, and the listener takes new lines only while
    // this is empty.
    pending.clear();
    if (!GameNotStarted())
        return std::nullopt;
    return failure;
}
