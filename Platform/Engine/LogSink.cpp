#include "Platform/Engine/LogSink.h"

#include "Platform/Engine/MainThread.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

struct LogCapture::State {
    mutable std::mutex lock;
    std::vector<LogLine> lines;
};

namespace {
struct SinkState {
    std::mutex lock;
    bool echo = true;
    LogType minimumEcho = LogType::Info;
    std::vector<LogCapture*> captures;
    std::vector<std::pair<int, LogSink::Listener>> listeners;
    int nextListenerId = 1;
};

SinkState& Sink() {
    static SinkState state;
    return state;
}

int Severity(LogType type) {
    switch (type) {
    case LogType::Info:
        return 0;
    case LogType::Warning:
        return 1;
    default:
        return 2;
    }
}

thread_local bool insideListener = false;
} // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
    case LogType::Info:
        return "info";
    case LogType::Warning:
        return "warning";
    case LogType::Error:
        return "error";
    case LogType::Assert:
        return "assert";
    case LogType::Exception:
        return "exception";
    }
    return "unknown";
}

void LogSink::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogLine line{type, std::string(message), std::string(stackTrace)};
    std::vector<Listener> listeners;
    {
        auto& sink = Sink();
        std::lock_guard lock(sink.lock);
        if (sink.echo && Severity(type) >= Severity(sink.minimumEcho)) {
            std::string text = "[" + std::string(LogTypeName(type)) + "] " + line.message + "\n";
            if (!line.stackTrace.empty()) {
                text += line.stackTrace;
                if (text.back() != '\n')
                    text += '\n';
            }
            std::fwrite(text.data(), 1, text.size(), stderr);
        }
        for (auto* capture : sink.captures)
            capture->Add(line);
        if (MainThread::IsCurrent() && !insideListener) {
            for (auto& entry : sink.listeners)
                listeners.push_back(entry.second);
        }
    }
    if (listeners.empty())
        return;
    insideListener = true;
    for (auto& listener : listeners) {
        try {
            listener(line.message, line.stackTrace, type);
        } catch (...) {
            // A failing listener must not take the logging caller down with it.
        }
    }
    insideListener = false;
}

void LogSink::SetEcho(bool toStderr) {
    std::lock_guard lock(Sink().lock);
    Sink().echo = toStderr;
}

void LogSink::SetMinimumEchoLevel(LogType level) {
    std::lock_guard lock(Sink().lock);
    Sink().minimumEcho = level;
}

int LogSink::AddLogReceived(Listener listener) {
    auto& sink = Sink();
    std::lock_guard lock(sink.lock);
    int id = sink.nextListenerId++;
    sink.listeners.emplace_back(id, std::move(listener));
    return id;
}

void LogSink::RemoveLogReceived(int id) {
    auto& sink = Sink();
    std::lock_guard lock(sink.lock);
    std::erase_if(sink.listeners, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() : state(std::make_unique<State>()) {
    auto& sink = Sink();
    std::lock_guard lock(sink.lock);
    sink.captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& sink = Sink();
    std::lock_guard lock(sink.lock);
    std::erase(sink.captures, this);
}

void LogCapture::Add(const LogLine& line) {
    std::lock_guard lock(state->lock);
    state->lines.push_back(line);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(state->lock);
    return state->lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(state->lock);
    return std::any_of(state->lines.begin(), state->lines.end(),
                       [&](const LogLine& l) { return l.message.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    std::lock_guard lock(state->lock);
    return std::any_of(state->lines.begin(), state->lines.end(), [&](const LogLine& l) {
        return l.type == type && l.message.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(state->lock);
    return std::count_if(state->lines.begin(), state->lines.end(),
                         [&](const LogLine& l) { return l.type == type; });
}

void LogCapture::Clear() {
    std::lock_guard lock(state->lock);
    state->lines.clear();
}

} // namespace engine
