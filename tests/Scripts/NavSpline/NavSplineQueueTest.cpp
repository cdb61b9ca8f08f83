/*
 * Sends figures to a 10-unit line under NavSplineQueue and checks where they stop, when the line
 * counts as ready and which callbacks run. Queue builds the line, Join places a figure and
 * enqueues it, and Run advances time in steps of 0.1 s. Places behind the head are drawn at random
 * within a spread, so the tests compare them with a range and seed the generator where several
 * draws matter.
 */
#include "Scripts/NavSpline/NavSplineQueue.h"
#include "Platform/Engine/Random.h"
#include "Platform/Spline/BezierKnot.h"
#include "tests/Scripts/NavSpline/AgentFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class QueueTest : public AgentTest {
protected:
    // A line of length 10 from (0, 0, 0) to its head at (10, 0, 0).
    NavSplineQueue* Queue() {
        auto* object = engine::SceneObject::Create("Queue");
        // The object stays inactive until the container holds its spline, so the queue component
        // becomes active with the whole line already in place.
        object->SetActive(false);
        auto* container = object->AddComponent<spline::SplineContainer>();
        *container->AddSpline() =
            spline::Spline({spline::BezierKnot{{0, 0, 0}}, spline::BezierKnot{{10, 0, 0}}}, false);
        auto* queue = object->AddComponent<NavSplineQueue>();
        object->SetActive(true);
        return queue;
    }

    // The counter is captured as a bare pointer and written when the person leaves the head, so it
    // has to outlive the person's stay in the queue. Null means that nobody counts.
    engine::Transform* Join(NavSplineQueue& queue, const glm::vec3& at, int* completions = nullptr) {
        engine::Transform* figure = Figure();
        figure->SetPosition(at);
        queue.Enqueue(figure, figure->GetSceneObject().GetComponent<GPUSkinningPlayerComponent>(),
                      [completions] {
                          if (completions)
                              ++*completions;
                      });
        return figure;
    }

    static void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            Frame(0.1f);
    }
};

TEST_F(QueueTest, TheHeadStopsAtTheLineEndAndTheSecondOneIntervalBehindWithinItsSpread) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::World::Reset();
        engine::Random::InitState(seed);
        NavSplineQueue* queue = Queue();
        EXPECT_TRUE(queue->IsAllReady()) << "an empty queue is ready";
        int heads = 0;
        queue->OnHeadReady = [&] { ++heads; };
        engine::Transform* head = Join(*queue, {0, 0, 1});
        engine::Transform* second = Join(*queue, {0, 0, -1});
        Run(2);
        EXPECT_FALSE(queue->IsAllReady());
        EXPECT_FALSE(queue->Dequeue()) << "the head is not at its place yet";
        Run(60);
        ASSERT_TRUE(queue->IsAllReady());
        EXPECT_EQ(heads, 1);
        EXPECT_FLOAT_EQ(queue->GetPersons().front()->Distance, 10.0f);
        EXPECT_NEAR(head->GetPosition().x, 10.0f, 1e-4f);
        const float place = queue->GetPersons().back()->Distance;
        // The head stands at 10 and the next place is one unit behind it, give or take 0.3, which
        // gives 8.7 to 9.3. The 1e-5 allows for float rounding at the edges.
        EXPECT_GE(place, 8.7f - 1e-5f) << seed;
        EXPECT_LE(place, 9.3f + 1e-5f) << seed;
        EXPECT_NEAR(second->GetPosition().x, place, 0.01f);
        EXPECT_EQ(queue->GetPersons().back()->ObjectAnimator.GetCurrentKey(), AnimId::Idle);
    }
}

TEST_F(QueueTest, LeavingCallsTheHeadsCallbackAndMovesEveryoneUp) {
    NavSplineQueue* queue = Queue();
    int firstDone = 0, secondDone = 0;
    Join(*queue, {0, 0, 1}, &firstDone);
    engine::Transform* second = Join(*queue, {0, 0, -1}, &secondDone);
    Run(60);
    ASSERT_TRUE(queue->Dequeue());
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(queue->Count(), 1);
    // The state changes within Dequeue itself, before another frame runs: the former second person
    // is now the head and its place has moved to the end of the line.
    EXPECT_EQ(queue->GetPersons().front()->State, QueuePersonnelState::Move);
    Run(20);
    EXPECT_NEAR(second->GetPosition().x, 10.0f, 1e-4f) << "the new head moved up";
    queue->Clear();
    EXPECT_TRUE(queue->IsEmpty());
    EXPECT_EQ(secondDone, 0) << "cleared persons are not called";
}

TEST_F(QueueTest, ASafeDequeueWhilePausedWaitsForTheFirstStepAfterThePause) {
    NavSplineQueue* queue = Queue();
    int done = 0;
    Join(*queue, {0, 0, 1}, &done);
    // Six seconds bring the head to its place first. Otherwise the missing callback below could
    // come from a head that is not ready instead of from the pause.
    Run(60);
    queue->SetPause(true);
    queue->SafeDequeue();
    Run(3);
    EXPECT_EQ(done, 0);
    queue->SetPause(false);
    Run(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(queue->IsEmpty());
}

TEST_F(QueueTest, AnEntryPointBeyondItsPlaceIsPutBackOntoThePlace) {
    NavSplineQueue* queue = Queue();
    Join(*queue, {5, 0, 1});
    // This figure joins at x = 10, level with the head's place, while a second person belongs
    // between 8.7 and 9.3. Its distance has to be cut back to its place, or it would end up
    // standing on the head.
    engine::Transform* late = Join(*queue, {10, 0, 1});
    Run(40);
    const float place = queue->GetPersons().back()->Distance;
    EXPECT_LE(place, 9.3f + 1e-5f);
    EXPECT_NEAR(late->GetPosition().x, place, 0.01f);
    EXPECT_TRUE(queue->IsAllReady());
}

TEST_F(QueueTest, AFigureDestroyedOnItsWayToTheLineStillTakesItsPlace) {
    NavSplineQueue* queue = Queue();
    int heads = 0;
    queue->OnHeadReady = [&] { ++heads; };
    int done = 0;
    engine::Transform* lost = Join(*queue, {0, 0, 30}, &done);
    engine::Transform* second = Join(*queue, {0, 0, 1});
    Run(1);
    // The figure goes but its queue entry stays, still first in line. If the entry vanished too,
    // the Dequeue below would call the second person's callback and done would stay 0.
    engine::Object::Destroy(&lost->GetSceneObject());
    Run(60);
    EXPECT_EQ(heads, 1);
    ASSERT_TRUE(queue->IsAllReady()) << "the line is not held up by the figure that is gone";
    ASSERT_TRUE(queue->Dequeue());
    EXPECT_EQ(done, 1);
    Run(20);
    EXPECT_NEAR(second->GetPosition().x, 10.0f, 1e-4f) << "the one behind moved up to the head";
}

TEST_F(QueueTest, TheHeadReadyCallbackMayChangeTheLineUpDuringTheStep) {
    struct Case {
        const char* name;
        std::function<void(NavSplineQueue&)> act;
        int count;
    };
    // The enqueue case captures this by reference, since each pass resets the world and creates a
    // new spare figure; a captured copy would still hold the initial null.
    engine::Transform* spare = nullptr;
    // Three figures join in each case, so one dequeue leaves 2, a clear leaves 0 and one more
    // enqueue makes 4.
    const Case cases[] = {
        {"dequeue", [](NavSplineQueue& q) { q.Dequeue(); }, 2},
        {"clear", [](NavSplineQueue& q) { q.Clear(); }, 0},
        {"enqueue", [&](NavSplineQueue& q) { q.Enqueue(spare, nullptr, nullptr); }, 4},
    };
    for (const Case& c : cases) {
        engine::World::Reset();
        NavSplineQueue* queue = Queue();
        spare = Figure("Spare");
        int calls = 0;
        // The change runs inside the queue's own step, while it is working through its persons.
        // The counter limits it to the first call: if a later head triggered it again, the dequeue
        // case would end below 2.
        queue->OnHeadReady = [&, queue] {
            if (calls++ == 0)
                c.act(*queue);
        };
        for (float z : {1.0f, 2.0f, 3.0f})
            Join(*queue, {0, 0, z});
        Run(80);
        EXPECT_EQ(queue->Count(), c.count) << c.name;
        EXPECT_TRUE(queue->IsAllReady()) << c.name;
    }
}

} // namespace
