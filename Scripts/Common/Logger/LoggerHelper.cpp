/*
 * Collects lines in one list under a lock and writes them from a second list outside it. Update
 * empties the queue once a frame, and quitting repeats that until it is empty or the pass limit is
 * reached.
 */
#include "Scripts/Common/Logger/LoggerHelper.h"

#include "Scripts/Common/Logger/Logger.h"

LoggerHelper::LoggerHelper() {
    pendingLogs.reserve(kInitialCapacity);
    replayLogs.reserve(kInitialCapacity);
}

void LoggerHelper::LogToMainThread(LOG_TYPE type, std::string msg) {
    std::lock_guard lock(relayLock);
    pendingLogs.push_back(log_info{type, std::move(msg)});
}

void LoggerHelper::Init() {}

void LoggerHelper::Dispose() {
    {
        std::lock_guard lock(relayLock);
        pendingLogs.clear();
    }
    replayLogs.clear();
    ComponentSingleton<LoggerHelper>::Dispose();
}

void LoggerHelper::Update() {
    WriteQueued();
}

void LoggerHelper::OnApplicationQuit() {
    Drain();
}

void LoggerHelper::Drain() {
    for (int pass = 0; pass < kMaxDrainPasses; ++pass) {
        if (!WriteQueued())
            return;
    }
}

bool LoggerHelper::WriteQueued() {
    {
        std::lock_guard lock(relayLock);
        if (pendingLogs.empty())
            return false;
        // The replay list was cleared after its last use, so the swap leaves an empty queue that
        // keeps its capacity. Writing after the lock is released lets a line being written queue
        // another without deadlock.
        pendingLogs.swap(replayLogs);
    }
    for (const auto& line : replayLogs) {
        if (line.type == LOG_TYPE::LOG_ERR)
            Logger::LogError(line.msg);
        else if (line.type == LOG_TYPE::LOG)
            Logger::Log(line.msg);
    }
    replayLogs.clear();
    return true;
}
