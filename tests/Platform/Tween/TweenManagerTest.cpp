/*
 * Steps tweens by hand and checks their values, callbacks and end states, above all when a
 * callback changes the manager that is calling it. To starts a tween and returns a shared handle,
 * Update takes the scaled and then the unscaled time step, and a tween ends by reaching its end or
 * through a kill. Most tests own their manager; the one for the shared instance is stepped by
 * World::RunFrame and has to clean up after itself.
 */
#include "Platform/Tween/TweenManager.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using tween::Ease;
using tween::Tween;
using tween::TweenManager;
using tween::TweenTarget;

namespace {

struct Recorder {
    std::vector<float> values;
    std::vector<float> progress;
    int completions = 0;

    // Both callbacks hold a pointer to this recorder, so it must stay in place for as long as the
    // tween can call them.
    void Attach(Tween& tween) {
        tween.OnUpdate([this](Tween& t) {
            values.push_back(t.Value());
            progress.push_back(t.EasedProgress());
        });
        tween.OnComplete([this](Tween&) { ++completions; });
    }
};

} // namespace

TEST(TweenManager, FloatTweenStepsWithEasedProgressAndCompletesOnceAtTheExactEnd) {
    TweenManager manager;
    Recorder recorder;
    auto tween = manager.To(0.0f, 10.0f, 1.0f);
    tween->SetEase(Ease::QuadIn);
    recorder.Attach(*tween);

    manager.Update(0.5f, 0.5f);
    manager.Update(0.7f, 0.7f);
    manager.Update(1.0f, 1.0f);

    // Halfway, QuadIn gives 0.5 * 0.5 = 0.25 and so the value 2.5. The second step reaches 1.2 and
    // is clamped to the end, and the third finds no running tween, so there are two values and not
    // three.
    ASSERT_EQ(recorder.values.size(), 2u);
    EXPECT_FLOAT_EQ(recorder.progress[0], 0.25f);
    EXPECT_FLOAT_EQ(recorder.values[0], 2.5f);
    EXPECT_FLOAT_EQ(recorder.values[1], 10.0f);
    EXPECT_FLOAT_EQ(recorder.progress[1], 1.0f);
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(tween->GetState(), Tween::State::Completed);
    EXPECT_EQ(manager.RunningCount(), 0u);
}

TEST(TweenManager, AdvancesWithUnscaledTimeUnlessAskedForScaledTime) {
    TweenManager manager;
    auto realTime = manager.To(0.0f, 1.0f, 1.0f);
    auto gameTime = manager.To(0.0f, 1.0f, 1.0f);
    realTime->SetEase(Ease::Linear);
    gameTime->SetEase(Ease::Linear).SetIgnoreTimeScale(false);

    manager.Update(0.0f, 0.5f); // time scale 0: the game is paused
    EXPECT_FLOAT_EQ(realTime->Value(), 0.5f);
    EXPECT_FLOAT_EQ(gameTime->Value(), 0.0f);

    // The real-time tween adds the second argument, 0.5 + 0.1 = 0.6, and the other adds the first,
    // 0 + 0.25.
    manager.Update(0.25f, 0.1f);
    EXPECT_FLOAT_EQ(realTime->Value(), 0.6f);
    EXPECT_FLOAT_EQ(gameTime->Value(), 0.25f);
}

TEST(TweenManager, DelayHoldsBackUpdatesAndItsRemainderCounts) {
    TweenManager manager;
    Recorder recorder;
    auto tween = manager.To(0.0f, 4.0f, 2.0f);
    tween->SetEase(Ease::Linear).SetDelay(1.0f);
    recorder.Attach(*tween);

    manager.Update(0.9f, 0.9f);
    EXPECT_TRUE(recorder.values.empty());
    // 0.9 + 0.6 = 1.5 passes the delay of 1.0 by 0.5, and that rest already counts: 0.5 of 2
    // seconds gives a quarter of 4.
    manager.Update(0.6f, 0.6f);
    ASSERT_EQ(recorder.values.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.values[0], 1.0f);
}

TEST(TweenManager, VectorAndColourTweensInterpolateEveryComponent) {
    TweenManager manager;
    auto position = manager.To(glm::vec3(0, 0, 0), glm::vec3(2, -4, 8), 1.0f);
    auto colour = manager.To(glm::vec4(1, 1, 1, 0), glm::vec4(0, 0.5f, 1, 1), 1.0f);
    auto size = manager.To(glm::vec2(10, 10), glm::vec2(20, 0), 1.0f);
    for (auto* t : {position.get(), colour.get(), size.get()}) {
        t->SetEase(Ease::Linear);
    }
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(position->Vector3(), glm::vec3(1, -2, 4));
    EXPECT_EQ(colour->Vector4(), glm::vec4(0.5f, 0.75f, 1, 0.5f));
    EXPECT_EQ(size->Vector2(), glm::vec2(15, 5));
    EXPECT_EQ(colour->Components(), 4);
}

TEST(TweenManager, ZeroDurationCompletesOnTheFirstUpdate) {
    TweenManager manager;
    Recorder recorder;
    auto tween = manager.To(3.0f, 7.0f, 0.0f);
    recorder.Attach(*tween);
    // Even a step of zero ends the tween, and the update callback still gets the end value before
    // completion.
    manager.Update(0.0f, 0.0f);
    EXPECT_EQ(recorder.values, std::vector<float>{7.0f});
    EXPECT_EQ(recorder.completions, 1);
}

TEST(TweenManager, KillByTargetWithAndWithoutCompletion) {
    TweenManager manager;
    int object = 0;
    const TweenTarget byPointer = TweenTarget::FromPointer(&object);
    const TweenTarget byId = TweenTarget::FromInstanceId(42);
    Recorder killed, completed, other;
    auto a = manager.To(0.0f, 1.0f, 1.0f);
    a->SetTarget(byPointer);
    killed.Attach(*a);
    auto b = manager.To(0.0f, 5.0f, 1.0f);
    b->SetTarget(byId);
    completed.Attach(*b);
    auto c = manager.To(0.0f, 1.0f, 1.0f);
    c->SetTarget(TweenTarget::FromInstanceId(43));
    other.Attach(*c);

    EXPECT_TRUE(manager.IsTweening(byPointer));
    EXPECT_TRUE(manager.IsTweening(byId));
    manager.Kill(byPointer);
    // Killing with completion jumps to the end at once: b reports 5.0 and completes without any
    // Update, while a, killed without it, reports nothing.
    manager.Kill(byId, true);

    EXPECT_FALSE(manager.IsTweening(byPointer));
    EXPECT_FALSE(manager.IsTweening(byId));
    EXPECT_TRUE(manager.IsTweening(TweenTarget::FromInstanceId(43)));
    EXPECT_EQ(killed.completions, 0);
    EXPECT_TRUE(killed.values.empty());
    EXPECT_EQ(completed.completions, 1);
    EXPECT_EQ(completed.values, std::vector<float>{5.0f});

    manager.Update(2.0f, 2.0f);
    EXPECT_EQ(killed.completions, 0);
    EXPECT_EQ(completed.completions, 1);
    EXPECT_EQ(other.completions, 1);
}

TEST(TweenManager, PointerAndInstanceIdTargetsNeverMatch) {
    TweenManager manager;
    auto tween = manager.To(0.0f, 1.0f, 1.0f);
    tween->SetTarget(TweenTarget::FromInstanceId(8));
    // The id and the address have the same number, so the kind of target must be compared as well
    // as its value.
    EXPECT_FALSE(manager.IsTweening(TweenTarget::FromPointer(reinterpret_cast<void*>(8))));
    // A default target matches no tween, so killing by it is not a way to kill everything.
    EXPECT_FALSE(manager.IsTweening(TweenTarget{}));
    manager.Kill(TweenTarget{});
    EXPECT_TRUE(tween->IsRunning());
}

TEST(TweenManager, CallbackThatKillsItsOwnTweenStopsIt) {
    TweenManager manager;
    const TweenTarget target = TweenTarget::FromInstanceId(1);
    int updates = 0, completions = 0;
    auto tween = manager.To(0.0f, 1.0f, 1.0f);
    tween->SetTarget(target)
        .OnUpdate([&](Tween&) {
            ++updates;
            manager.Kill(target);
        })
        .OnComplete([&](Tween&) { ++completions; });

    manager.Update(0.1f, 0.1f);
    // This step would complete the tween if the kill from inside the callback had only been for
    // the current update.
    manager.Update(2.0f, 2.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(manager.RunningCount(), 0u);
}

TEST(TweenManager, CompletingItselfFromItsUpdateCallbackCompletesOnce) {
    TweenManager manager;
    int updates = 0, completions = 0;
    auto tween = manager.To(0.0f, 1.0f, 1.0f);
    tween
        ->OnUpdate([&](Tween& self) {
            ++updates;
            // A kill with completion normally sends a last update notice. Here it comes from
            // within that very callback, so a second notice would call it again without end.
            self.Kill(true);
        })
        .OnComplete([&](Tween&) { ++completions; });
    manager.Update(0.1f, 0.1f);
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 1);
}

TEST(TweenManager, TweenStartedByACallbackStepsFromTheNextUpdate) {
    TweenManager manager;
    const TweenTarget target = TweenTarget::FromInstanceId(5);
    Recorder second;
    std::shared_ptr<Tween> started;
    auto first = manager.To(0.0f, 1.0f, 0.5f);
    first->SetTarget(target).OnComplete([&](Tween&) {
        started = manager.To(0.0f, 1.0f, 1.0f);
        started->SetTarget(target).SetEase(Ease::Linear);
        second.Attach(*started);
    });

    // The first tween overshoots its end by 0.5, but none of that goes to the tween started in its
    // callback, which must wait for the next update.
    manager.Update(1.0f, 1.0f);
    ASSERT_TRUE(started);
    EXPECT_TRUE(manager.IsTweening(target));
    EXPECT_TRUE(second.values.empty());
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(second.values, std::vector<float>{0.25f});
}

TEST(TweenManager, CallbackKillingALaterTweenPreventsItsStep) {
    TweenManager manager;
    const TweenTarget victim = TweenTarget::FromInstanceId(9);
    Recorder later;
    auto first = manager.To(0.0f, 1.0f, 1.0f);
    // The first tween is stepped before the second, so this kill reaches the second in the same
    // update before its turn.
    first->OnUpdate([&](Tween&) { manager.Kill(victim, false); });
    auto second = manager.To(0.0f, 1.0f, 1.0f);
    second->SetTarget(victim);
    later.Attach(*second);
    manager.Update(0.5f, 0.5f);
    EXPECT_TRUE(later.values.empty());
    EXPECT_FALSE(manager.IsTweening(victim));
}

TEST(TweenManager, NestedKillsFromCompletionCallbacksStayValid) {
    TweenManager manager;
    const TweenTarget target = TweenTarget::FromInstanceId(3);
    int completions = 0;
    for (int i = 0; i < 4; ++i) {
        manager.To(0.0f, 1.0f, 1.0f)->SetTarget(target).OnComplete([&](Tween&) {
            ++completions;
            // The first completion ends the other three from inside its own callback, and their
            // callbacks call KillAll again, so the calls nest while the list of tweens changes.
            manager.KillAll(true);
            manager.To(1.0f, 2.0f, 1.0f);
        });
    }
    manager.Kill(target, true);
    EXPECT_EQ(completions, 4);
    EXPECT_FALSE(manager.IsTweening(target));
    // The callbacks start their new tweens while outer kill calls are still at work. All four
    // survive, so a kill covers only the tweens that were there when it began.
    EXPECT_EQ(manager.RunningCount(), 4u);
}

TEST(TweenManager, ThrowingCallbackIsLoggedAndOnlyItsTweenEnds) {
    TweenManager manager;
    engine::LogCapture capture;
    Recorder healthy;
    auto faulty = manager.To(0.0f, 1.0f, 1.0f);
    faulty->OnUpdate([](Tween&) { throw std::runtime_error("boom"); });
    auto fine = manager.To(0.0f, 1.0f, 1.0f);
    healthy.Attach(*fine);

    manager.Update(0.5f, 0.5f);
    // The faulty tween ends as Killed, not Completed, and the tween after it still gets its step
    // in the same update.
    EXPECT_EQ(faulty->GetState(), Tween::State::Killed);
    EXPECT_TRUE(capture.Contains(engine::LogType::Exception, "boom"));
    EXPECT_EQ(healthy.values.size(), 1u);
}

TEST(TweenManager, EndedTweenReleasesWhatItsCallbacksCapture) {
    TweenManager manager;
    auto captured = std::make_shared<int>(1);
    std::weak_ptr<int> watch = captured;
    auto tween = manager.To(0.0f, 1.0f, 1.0f);
    tween->OnUpdate([captured](Tween&) {}).OnComplete([captured](Tween&) {});
    // The two callbacks now hold the only owners of the value. The tween handle itself stays alive
    // to the end of the test, so the value can only go if ending the tween drops its callbacks.
    captured.reset();
    EXPECT_FALSE(watch.expired());
    manager.Update(1.0f, 1.0f);
    EXPECT_TRUE(watch.expired());
}

TEST(TweenManager, SharedInstanceRunsInTheWorldsFrames) {
    engine::World::Reset();
    TweenManager& shared = TweenManager::Instance();
    auto realTime = shared.To(0.0f, 1.0f, 1.0f);
    auto gameTime = shared.To(0.0f, 1.0f, 1.0f);
    realTime->SetEase(Ease::Linear);
    gameTime->SetEase(Ease::Linear).SetIgnoreTimeScale(false);
    engine::Time::SetTimeScale(0.5f);
    engine::World::RunFrame(0.2f);
    // The scale is global, so it is restored before the checks. At scale 0.5 the frame of 0.2 gave
    // the scaled tween 0.1.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(realTime->Value(), 0.2f);
    EXPECT_FLOAT_EQ(gameTime->Value(), 0.1f);
    // The shared manager outlives this test, and tweens left in it would go on in the frames of
    // later tests.
    shared.KillAll();
    engine::World::Reset();
}

TEST(TweenManager, ObjectTargetIsItsInstanceId) {
    TweenManager manager;
    engine::Object object("fader");
    manager.To(1.0f, 0.0f, 1.0f)->SetTarget(TweenTarget::FromObject(object));
    EXPECT_TRUE(manager.IsTweening(TweenTarget::FromInstanceId(object.GetInstanceID())));
    manager.Kill(TweenTarget::FromObject(object));
    EXPECT_EQ(manager.RunningCount(), 0u);
}
