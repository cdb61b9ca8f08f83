/*
 * Checks the two ways to observe the log: a LogCapture, which records lines from every thread, and
 * a listener, which is called only for lines written on the main thread and not for those it
 * writes itself.
 */
#include "Platform/Engine/LogSink.h"

#include <gtest/gtest.h>

#include <thread>

using engine::LogCapture;
using engine::LogSink;
using engine::LogType;

TEST(LogSink, CaptureSeesEveryLevelInOrder) {
    LogCapture capture;
    LogSink::Write(LogType::Info, "one");
    LogSink::Write(LogType::Error, "two", "trace");
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "one");
    EXPECT_EQ(lines[1].type, LogType::Error);
    EXPECT_EQ(lines[1].stackTrace, "trace");
}

TEST(LogSink, LogReceivedOnlyOnMainThreadAndNotReentered) {
    LogCapture capture;
    int calls = 0;
    int id = LogSink::AddLogReceived([&](const std::string&, const std::string&, LogType) {
        ++calls;
        LogSink::Write(LogType::Info, "from listener");
    });
    LogSink::Write(LogType::Info, "main");
    std::thread([] { LogSink::Write(LogType::Info, "worker"); }).join();
    LogSink::RemoveLogReceived(id);
    LogSink::Write(LogType::Info, "after removal");
    // Only "main" counts: the listener's own line is not sent back to it, "worker" comes from
    // another thread, and the last line follows the removal.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.Contains("from listener"));
    EXPECT_TRUE(capture.Contains("worker"));
}
