/*
 * Checks how log calls become captured lines: formatting, time stamps, assertion prefix, stack
 * trace header, and the relay that holds queued lines until a frame runs. Fixed clock sources
 * replace the real time, so an expected stamp can be built with the same WallClock::Format call.
 * The relay tests queue lines first, then call World::RunFrame, Drain or World::Quit, and compare
 * what the fixture's log holds afterwards. Lines come out in the order in which they were queued.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/WallClock.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/Logger/LoggerHelper.h"

#include <thread>

using namespace engine;

namespace {
class LoggerTest : public EngineTest {
protected:
    // The clock source and device info outlive a single test, so a fixed time or heap size would
    // carry over into the next one unless both are put back here.
    void TearDown() override {
        WallClock::SetSource({});
        DeviceInfo::Reset();
        EngineTest::TearDown();
    }

    // Keeps the capture order, so comparing the whole list catches a missing, extra or reordered
    // line at once.
    std::vector<std::string> Messages(LogType type) const {
        std::vector<std::string> found;
        for (const auto& line : log.Lines()) {
            if (line.type == type)
                found.push_back(line.message);
        }
        return found;
    }
};

WallClock::TimePoint At(int seconds) {
    return WallClock::TimePoint(std::chrono::seconds(seconds));
}
} // namespace

// Without values the text is written as it stands, so braces need no escaping. With values just
// the format string is parsed: "{outside} text" is an argument, and its braces come out untouched.
TEST_F(LoggerTest, FormatsOnlyWhenValuesAreGiven) {
    Logger::LogError("plain {braces} {0}");
    Logger::LogError("{1} before {0}", "a", 2);
    Logger::LogError("{0}", "{outside} text");
    EXPECT_EQ(Messages(LogType::Error),
              (std::vector<std::string>{"plain {braces} {0}", "2 before a", "{outside} text"}));
    // Index 1 has no value when one is given, and the format error reaches the caller instead of
    // being swallowed.
    EXPECT_THROW(Logger::LogError("{1}", "only one"), fmt::format_error);
}

TEST_F(LoggerTest, LogStampsLocalTimeAndObjectFormHasNone) {
    WallClock::SetSource([] { return At(1000); });
    Logger::Log("hello {0}", 5);
    // The object form writes the bare value, so 42 carries no stamp, while the formatted line
    // starts with the time of second 1000.
    Logger::Log(42);
    auto infos = Messages(LogType::Info);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0], WallClock::Format(At(1000)) + std::string(logger_texts::kTimeSeparator) + "hello 5");
    EXPECT_EQ(infos[1], "42");
}

TEST_F(LoggerTest, AssertWritesOnlyWhenFalse) {
    Logger::Assert(true, "never");
    Logger::Assert(false, "broken {0}", 3);
    EXPECT_EQ(Messages(LogType::Error),
              (std::vector<std::string>{std::string(logger_texts::kAssertPrefix) + "broken 3"}));
}

TEST_F(LoggerTest, StackTraceStartsWithLogStackTraceAsOneError) {
    Logger::LogStackTrace("where");
    auto errors = Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string& text = errors[0];
    const std::string header = "where" + std::string(logger_texts::kStackTraceHeader);
    ASSERT_EQ(text.rfind(header, 0), 0u);
    // The search starts one character past the header, so a newline directly after the header does
    // not count as the end of the first frame's line.
    const size_t firstLineEnd = text.find('\n', header.size() + 1);
    EXPECT_NE(text.substr(header.size(), firstLineEnd - header.size()).find("Logger::LogStackTrace"),
              std::string::npos)
        << text;
}

TEST_F(LoggerTest, UseMemoryIsWholeMegabytes) {
    // One byte short of six megabytes still reads as 5: the size is cut down, not rounded.
    DeviceInfo::Current().usedHeapSize = 5 * 1048576 + 1048575;
    EXPECT_EQ(Logger::useMemory(), "5" + std::string(logger_texts::kMemoryUnit));
}

TEST_F(LoggerTest, RelayWritesNextFrameInOrderWithTheFramesTime) {
    ComponentSingleton<LoggerHelper>::Instance()->Startup();
    WallClock::SetSource([] { return At(100); });
    Logger::LogToMainThread("first {0}", 1);
    // Joining at once fixes the worker's line between the two others, so the order check does not
    // depend on thread timing.
    std::thread([] { Logger::LogErrorToMainThread("from worker {braces}"); }).join();
    Logger::LogToMainThread("third");
    EXPECT_TRUE(log.Lines().empty());

    // The clock moves on between queueing and writing. Stamps of 200 instead of 100 show that the
    // time is taken when the frame writes the line.
    WallClock::SetSource([] { return At(200); });
    World::RunFrame(0.01f);
    const std::string stamp = WallClock::Format(At(200)) + std::string(logger_texts::kTimeSeparator);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].message, stamp + "first 1");
    EXPECT_EQ(lines[1].type, LogType::Error);
    EXPECT_EQ(lines[1].message, "from worker {braces}");
    EXPECT_EQ(lines[2].message, stamp + "third");

    // With the capture emptied, a second frame must add nothing: written lines have left the
    // queue.
    log.Clear();
    World::RunFrame(0.01f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LoggerTest, UnknownLineTypeIsSkipped) {
    auto* relay = ComponentSingleton<LoggerHelper>::Instance();
    // A type outside the handled values drops its own line but does not stop the pass, so "kept",
    // queued behind it, is still written.
    relay->LogToMainThread(static_cast<LoggerHelper::LOG_TYPE>(7), "odd");
    relay->LogToMainThread(LoggerHelper::LOG_TYPE::LOG_ERR, "kept");
    World::RunFrame(0.01f);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "kept");
}

TEST_F(LoggerTest, DisposeDropsQueuedLines) {
    auto* relay = ComponentSingleton<LoggerHelper>::Instance();
    relay->LogToMainThread(LoggerHelper::LOG_TYPE::LOG, "lost");
    // The line is still waiting when the relay is destroyed, and the next frame must not write it.
    relay->DestroySelf();
    World::RunFrame(0.01f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LoggerTest, QuitWritesTheLinesOfTheLastFrame) {
    auto* relay = ComponentSingleton<LoggerHelper>::Instance();
    World::RunFrame(0.01f);
    // Queues one more line while "last" is being written, so Quit has to look at the queue again
    // after its first pass or the second line would be lost.
    int id = LogSink::AddLogReceived([&](const std::string& message, const std::string&, LogType) {
        if (message == "last")
            relay->LogToMainThread(LoggerHelper::LOG_TYPE::LOG_ERR, "written while draining");
    });
    relay->LogToMainThread(LoggerHelper::LOG_TYPE::LOG_ERR, "last");
    World::Quit();
    EXPECT_EQ(Messages(LogType::Error), (std::vector<std::string>{"last", "written while draining"}));
    // The listener captures this test's locals by reference, so it must be gone before they are.
    LogSink::RemoveLogReceived(id);
}

TEST_F(LoggerTest, DrainEndsWhenEveryLineQueuesAnother) {
    auto* relay = ComponentSingleton<LoggerHelper>::Instance();
    // Writing a line queues the next one, so the queue never runs dry by itself. The test ends
    // because Drain stops on its own; how many lines it writes first is left open.
    int id = LogSink::AddLogReceived([&](const std::string&, const std::string&, LogType) {
        relay->LogToMainThread(LoggerHelper::LOG_TYPE::LOG_ERR, "again");
    });
    relay->LogToMainThread(LoggerHelper::LOG_TYPE::LOG_ERR, "again");
    relay->Drain();
    EXPECT_FALSE(Messages(LogType::Error).empty());
    LogSink::RemoveLogReceived(id);
}

TEST_F(LoggerTest, LinesQueuedWhileWritingWaitForTheNextFrame) {
    auto* relay = ComponentSingleton<LoggerHelper>::Instance();
    int id = LogSink::AddLogReceived([&](const std::string& message, const std::string&, LogType) {
        if (message == "outer")
            relay->LogToMainThread(LoggerHelper::LOG_TYPE::LOG_ERR, "inner");
    });
    relay->LogToMainThread(LoggerHelper::LOG_TYPE::LOG_ERR, "outer");
    // A frame writes the lines that were waiting when its pass began. "inner" arrives while
    // "outer" is being written, so it stays queued until the second frame.
    World::RunFrame(0.01f);
    EXPECT_EQ(Messages(LogType::Error), (std::vector<std::string>{"outer"}));
    World::RunFrame(0.01f);
    EXPECT_EQ(Messages(LogType::Error), (std::vector<std::string>{"outer", "inner"}));
    LogSink::RemoveLogReceived(id);
}
