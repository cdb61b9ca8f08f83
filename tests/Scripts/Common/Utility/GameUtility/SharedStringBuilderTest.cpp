/*
 * Checks the rotation of shared string buffers: a thread gets eight of them in turn, and a buffer
 * is emptied when it is handed out again. A returned reference therefore keeps its text for the
 * next seven requests on the same thread.
 */
#include "Scripts/Common/Utility/GameUtility/SharedStringBuilder.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

TEST(SharedStringBuilderTest, EightBuildersTakeTurnsAndComeBackCleared) {
    std::set<std::string*> seen;
    std::string& first = SharedStringBuilder::Instance();
    first = "kept for seven requests";
    seen.insert(&first);
    // These seven requests and the one above use up all eight buffers, so the next request comes
    // back to the first.
    for (int i = 1; i < 8; ++i) {
        std::string& next = SharedStringBuilder::Instance();
        EXPECT_TRUE(next.empty());
        next = "other";
        seen.insert(&next);
    }
    EXPECT_EQ(first, "kept for seven requests");
    EXPECT_EQ(seen.size(), 8u);
    // From here on "first" and "ninth" name the same string, and the text stored through "first"
    // is gone.
    std::string& ninth = SharedStringBuilder::Instance();
    EXPECT_EQ(&ninth, &first);
    EXPECT_TRUE(ninth.empty());
    EXPECT_GE(ninth.capacity(), SharedStringBuilder::InitialCapacity);
}

TEST(SharedStringBuilderTest, ThreadsNeverShareABuilder) {
    std::string& mine = SharedStringBuilder::Instance();
    mine = "main";
    std::set<std::string*> others;
    std::thread worker([&] {
        // Eight requests take the worker through its whole rotation, so a buffer shared with the
        // main thread would turn up.
        for (int i = 0; i < 8; ++i) {
            std::string& builder = SharedStringBuilder::Instance();
            builder = "worker";
            others.insert(&builder);
        }
    });
    // The set is read after the join, so both threads do not use it at once; the pointers in it
    // are compared but not dereferenced.
    worker.join();
    EXPECT_EQ(others.count(&mine), 0u);
    EXPECT_EQ(mine, "main");
}

} // namespace
