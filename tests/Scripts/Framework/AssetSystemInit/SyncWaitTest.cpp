/*
 * Checks that RunUntilDone runs posted work while it waits and tells whether the operation ended
 * within its time budget.
 */
#include "Scripts/Framework/AssetSystem/SyncWait.h"
#include "Platform/Engine/Dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct FlagOperation : engine::AsyncOperation {
    std::atomic<bool> done{false};
    bool IsDone() const override { return done; }
};

TEST(SyncWait, GivesUpWhenTheBudgetRunsOut) {
    FlagOperation never;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunUntilDone(never, std::chrono::milliseconds(40)));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The wait may not end early; the upper bound is loose so that a slow machine still passes.
    EXPECT_GE(elapsed, std::chrono::milliseconds(40));
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

TEST(SyncWait, RunsWorkPostedToTheMainThreadUntilTheOperationIsDone) {
    FlagOperation operation;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The posted work sets the flag, not the worker, so a wait that left the dispatcher alone
        // would time out.
        engine::Dispatcher::Post([&] { operation.done = true; });
    });
    EXPECT_TRUE(RunUntilDone(operation, std::chrono::seconds(10)));
    worker.join();
}

TEST(SyncWait, ReturnsAfterOnePassForAnOperationThatIsDone) {
    FlagOperation operation;
    operation.done = true;
    // Even with no budget, completion is looked at before giving up.
    EXPECT_TRUE(RunUntilDone(operation, std::chrono::milliseconds(0)));
}

} // namespace
