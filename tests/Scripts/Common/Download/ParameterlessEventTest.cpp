/*
 * Checks that listeners run until removed by their id, and that adding and removing from several
 * threads at once loses none.
 */
#include "Scripts/Common/Download/ParameterlessEvent.h"

#include <gtest/gtest.h>

#include <thread>

TEST(ParameterlessEvent, RaisesEachListenerUntilRemoved) {
    ParameterlessEvent event;
    EXPECT_FALSE(event.HasListeners());
    int first = 0;
    int second = 0;
    const int firstId = event.Add([&] { ++first; });
    event.Add([&] { ++second; });
    event.Raise();
    event.Remove(firstId);
    // Removing an id a second time must be harmless and must not touch the other listener.
    event.Remove(firstId);
    event.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(event.HasListeners());
}

TEST(ParameterlessEvent, AddAndRemoveFromManyThreadsLoseNothing) {
    ParameterlessEvent event;
    int kept = 0;
    constexpr int kThreads = 4;
    constexpr int kRounds = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                event.Remove(event.Add([] {}));
            }
            // One listener per thread survives 500 add-and-remove rounds; a repeated id could
            // remove a neighbour's. The plain int is enough because Raise runs after the joins.
            event.Add([&] { ++kept; });
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    event.Raise();
    EXPECT_EQ(kept, kThreads);
}
