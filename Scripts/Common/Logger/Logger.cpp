/*
 * Writes finished log texts to the platform sink and chooses between direct and relayed output.
 * Info lines get a time stamp, while errors, object texts and stack traces are written without
 * one. Relayed lines are stamped when the relay writes them, not when they were queued.
 */
#include "Scripts/Common/Logger/Logger.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StackTrace.h"
#include "Platform/Engine/WallClock.h"
#include "Scripts/Common/Logger/LoggerHelper.h"

namespace {
constexpr int64_t kBytesPerMegabyte = 1048576;

std::string Stamped(std::string_view message) {
    return engine::WallClock::NowText() + std::string(logger_texts::kTimeSeparator) + std::string(message);
}
} // namespace

void Logger::WriteError(std::string_view message) {
    engine::LogSink::Write(engine::LogType::Error, message);
}

void Logger::WriteInfo(std::string_view message) {
    engine::LogSink::Write(engine::LogType::Info, Stamped(message));
}

void Logger::WriteObject(std::string_view message) {
    engine::LogSink::Write(engine::LogType::Info, message);
}

// Inlining would remove this method's own frame, and the trace is meant to start with it.
[[gnu::noinline]] void Logger::LogStackTrace(std::string_view str) {
    std::string text(str);
    // The header and each frame line begin with a line break, so the whole trace goes to the sink
    // as one entry.
    text += logger_texts::kStackTraceHeader;
    for (const auto& frame : engine::CaptureStack())
        text += fmt::format(fmt::runtime(logger_texts::kStackFrameLine), frame.file, frame.method);
    engine::LogSink::Write(engine::LogType::Error, text);
}

void Logger::Relay(bool isError, std::string message) {
    // Creating the relay is main-thread work; a worker that finds none writes the line itself
    // rather than build scene objects off the main thread.
    if (!engine::MainThread::IsCurrent() && !ComponentSingleton<LoggerHelper>::HasInstance()) {
        if (isError)
            WriteError(message);
        else
            WriteInfo(message);
        return;
    }
    // Reached on the main thread, where the relay may be created, or on a worker when one already
    // exists. With a null relay the line is not written.
    LoggerHelper* relay = ComponentSingleton<LoggerHelper>::Instance();
    if (relay)
        relay->LogToMainThread(isError ? LoggerHelper::LOG_TYPE::LOG_ERR : LoggerHelper::LOG_TYPE::LOG,
                               std::move(message));
}

std::string Logger::useMemory() {
    // Whole-number division drops the remainder: 1,992,294 bytes, about 1.9 MB, read as "1MB".
    return std::to_string(engine::DeviceInfo::Current().usedHeapSize / kBytesPerMegabyte) +
           std::string(logger_texts::kMemoryUnit);
}
