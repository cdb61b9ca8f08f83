/*
 * Logs both parts as one text without values, so braces in them print unchanged.
 */
#include "Scripts/Common/Platform/PermissionLog.h"

#include "Scripts/Common/Logger/Logger.h"

void LogPermissionAnswer(const std::string& permission, std::string_view suffix) {
    Logger::Log(permission + std::string(suffix));
}
