#pragma once

#include "Scripts/Common/Singleton/ComponentSingleton.h"

#include <mutex>
#include <string>
#include <vector>

// The log relay: queues lines from any thread and writes them on the main thread once per
// frame, in call order. Two lists are exchanged under the lock, never copied, so a writer waits
// for at most one append or one exchange.
class LoggerHelper : public ComponentSingleton<LoggerHelper> {
public:
    enum class LOG_TYPE : int { LOG = 0, LOG_ERR = 1 };

    struct log_info {
        LOG_TYPE type;
        std::string msg;
    };

    LoggerHelper();

    // Callable from any thread.
    void LogToMainThread(LOG_TYPE type, std::string msg);

    void Init() override;
    // Drops the lines still queued.
    void Dispose() override;
    // Writes every queued line now, including lines queued while writing, so that nothing a script
    // logs in its last frame is lost when the application exits.
    void Drain();

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    static constexpr size_t kInitialCapacity = 100;
    // A writer that logs through the relay for every line it writes cannot hold the exit for ever.
    static constexpr int kMaxDrainPasses = 16;

    // Exchanges the lists and writes the lines that were queued; false when none were.
    bool WriteQueued();

    std::mutex relayLock;
    std::vector<log_info> pendingLogs;
    std::vector<log_info> replayLogs;
};
