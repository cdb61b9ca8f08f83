/*
 * Runs a callback if one is set and logs a std::exception under the given role; other exception
 * types reach the caller.
 */
#include "Scripts/NavSpline/NavCallback.h"

#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/NavSpline/NavAgentTexts.h"

#include <exception>

void CallLogged(std::function<void()> callback, std::string_view role) {
    if (!callback)
        return;
    try {
        callback();
    } catch (const std::exception& error) {
        Logger::LogError(nav_agent_texts::kErrCallback, role, error.what());
    }
}
