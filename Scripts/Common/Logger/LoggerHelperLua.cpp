/*
 * Registers the log relay with Lua: its Instance property, LogToMainThread and the LOG_TYPE values
 * that method takes first. Init, Dispose and Drain are not bound here, so this registration offers
 * scripts no call that drops or flushes the queue.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Logger/LoggerHelper.h"
#include "Scripts/Common/Logger/LoggerLua.h"

namespace {

constexpr const char* kLogToMainThreadDoc =
    "Queues a line for the platform log; written in call order one frame later (and at exit).";

} // namespace

void BindLoggerHelper(lua::Environment& environment) {
    using H = LoggerHelper;
    lua::Enum<H::LOG_TYPE>(environment.State(), "LOG_TYPE")
        .Value("LOG", H::LOG_TYPE::LOG)
        .Value("LOG_ERR", H::LOG_TYPE::LOG_ERR);
    lua::Class<H>(environment.State(), "LoggerHelper")
        .StaticProperty("Instance", [] { return H::Instance(); })
        .Method("LogToMainThread", &H::LogToMainThread)
        .Doc(kLogToMainThreadDoc, {"type", "msg"});
}
