/*
 * Listens to the log from construction to destruction and keeps the first line of the first
 * matching error. An empty text stands for none seen; once it is filled, later errors are ignored.
 */
#include "app/ScriptErrorWatch.h"

#include "Platform/Engine/LogSink.h"
#include "app/RunnerTexts.h"

ScriptErrorWatch::ScriptErrorWatch() {
    listener = engine::LogSink::AddLogReceived(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Info || type == engine::LogType::Warning || !first.empty())
                return;
            // A message without a line break is kept whole, since npos as a length means the rest.
            if (message.find(runner_texts::kLuaTraceback) != std::string::npos)
                first = message.substr(0, message.find('\n'));
        });
}

ScriptErrorWatch::~ScriptErrorWatch() {
    engine::LogSink::RemoveLogReceived(listener);
}

std::optional<std::string> ScriptErrorWatch::First() const {
    if (first.empty())
        return std::nullopt;
    return first;
}
