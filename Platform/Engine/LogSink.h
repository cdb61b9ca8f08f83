#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Info, Warning, Error, Assert, Exception };

std::string_view LogTypeName(LogType type);

struct LogLine {
    LogType type;
    std::string message;
    std::string stackTrace;
};

// The platform log: thread-safe, written to stderr (unless muted) and to any active capture.
class LogSink {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType)>;

    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    static void SetEcho(bool toStderr);
    static void SetMinimumEchoLevel(LogType level);

    // "Log received": raised only for lines written on the main thread; a line written by a
    // listener does not raise it again.
    static int AddLogReceived(Listener listener);
    static void RemoveLogReceived(int id);
};

// Collects every line written while it lives; tests use it to read the log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    size_t Count(LogType type) const;
    void Clear();

private:
    friend class LogSink;
    void Add(const LogLine& line);
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
