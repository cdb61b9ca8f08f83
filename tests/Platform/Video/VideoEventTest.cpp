/*
 * Checks how VideoEvent copes with handlers that change the event, throw or destroy it while
 * Invoke is running.
 */
#include "Platform/Video/VideoEvent.h"
#include "Platform/Engine/LogSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using video::VideoEvent;

TEST(VideoEvent, HandlersAddedOrRemovedDuringInvokeWaitForTheNextOne) {
    VideoEvent<int> event;
    std::vector<std::string> calls;
    int second = 0;
    event.Add([&](int value) {
        calls.push_back("first " + std::to_string(value));
        // The removal counts at once, so the second handler is skipped even in this Invoke. The
        // handler added next has to wait for the following one.
        event.Remove(second);
        event.Add([&](int v) { calls.push_back("late " + std::to_string(v)); });
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    EXPECT_EQ(event.Count(), 2u);
    calls.clear();
    event.Invoke(2);
    // The second Invoke adds another late handler, yet only the one from the first Invoke runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

TEST(VideoEvent, ThrowingHandlerIsLoggedAndTheRestRun) {
    VideoEvent<> event;
    int ran = 0;
    event.Add([] { throw std::runtime_error("bad handler"); });
    event.Add([&] { ++ran; });
    engine::LogCapture capture;
    event.Invoke();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(capture.Contains(engine::LogType::Exception, "bad handler"));
}

TEST(VideoEvent, HandlerThatDestroysTheEventsOwnerEndsTheInvoke) {
    auto owner = std::make_unique<VideoEvent<>>();
    int later = 0;
    // Resetting the owner destroys the event in the middle of its own Invoke, which must then stop
    // without calling the next handler.
    owner->Add([&] { owner.reset(); });
    owner->Add([&] { ++later; });
    owner->Invoke();
    EXPECT_EQ(later, 0);
}
