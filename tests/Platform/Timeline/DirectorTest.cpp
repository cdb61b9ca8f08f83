/*
 * Runs a director frame by frame and compares the exact text that its clips, mixer and stopped
 * subscribers write to the shared journal. A test builds a timeline with MakeDirector, changes the
 * director's state, lets World::RunFrame make the passes and reads the journal with Take. Take
 * also empties it, so an expectation covers just the notices since the previous Take. Clip notices
 * carry time from the start of the clip, while GetTime and SetTime use timeline time.
 */
#include "tests/Platform/Timeline/TimelineFixture.h"

#include <limits>

namespace {

using namespace timeline_test;
using timeline::PlayableDirector;
using timeline::PlayState;

void JournalStops(PlayableDirector& director, const engine::Object& subscriber) {
    director.AddStopped(subscriber, [](PlayableDirector& d) {
        Journal().push_back(fmt::format("stopped@{:.2f}", d.GetTime()));
    });
}

TEST_F(TimelineTest, APassNotifiesHalfOpenClipsThenTheMixerAndStopsAtTheEnd) {
    PlayableDirector* director = MakeDirector({{0.0, 0.5, "a"}, {0.5, 0.25, "b"}});
    JournalStops(*director, *director);
    director->Play();
    EXPECT_EQ(director->GetState(), PlayState::Playing);
    // The first pass evaluates the time the director was played from.
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Take(), "a:Play@0.00 a:Frame@0.00 mix:10");
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Take(), "a:Frame@0.25 mix:10");
    engine::World::RunFrame(0.25f);
    // Clip a covers [0, 0.5) and b covers [0.5, 0.75), so at 0.50 they do not overlap, and the end
    // of a is told before the start of b.
    EXPECT_EQ(Take(), "a:End@0.50 b:Play@0.00 b:Frame@0.00 mix:01");
    // Past the end: clamped to the duration, where no clip is active, then stopped.
    engine::World::RunFrame(0.3f);
    // 0.5 + 0.3 = 0.8 is clamped to 0.75, which is 0.25 into b. The mixer still gets this last
    // pass before the graph is destroyed.
    EXPECT_EQ(Take(), "b:End@0.25 mix:00 a:Destroy b:Destroy mix:Destroy stopped@0.00");
    EXPECT_EQ(director->GetState(), PlayState::Idle);
    EXPECT_FALSE(director->HasGraph());
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Take(), "");
}

TEST_F(TimelineTest, AClipShorterThanOneFrameStepCanFallBetweenTwoPasses) {
    PlayableDirector* director = MakeDirector({{0.25, 0.03, "blink"}, {0.0, 1.0, "long"}});
    director->Play();
    // The passes fall at 0, 0.1, 0.2 and 0.3, while blink covers only [0.25, 0.28).
    for (int i = 0; i < 4; ++i)
        engine::World::RunFrame(0.1f);
    EXPECT_EQ(Take().find("blink"), std::string::npos);
}

TEST_F(TimelineTest, SeeksPausesAndStopsAskedForDuringAPassWaitForItsEnd) {
    int jumps = 0;
    PlayableDirector* director = MakeDirector({{0.0, 1.0, "a",
                                                [&](PlayableDirector& d) {
                                                    // The seek replays a, which runs this action again;
                                                    // the counter keeps the second run from seeking once
                                                    // more.
                                                    if (jumps++ == 0) {
                                                        d.SetTime(0.4);
                                                        d.SetTime(0.7);
                                                    }
                                                }},
                                               {0.0, 1.0, "b"}});
    director->Play();
    engine::World::RunFrame(0.1f);
    // b still sees the time of the pass; the last seek wins and replays the active clips.
    EXPECT_EQ(Take(), "a:Play@0.00 b:Play@0.00 a:Frame@0.00 b:Frame@0.00 mix:11");
    EXPECT_DOUBLE_EQ(director->GetTime(), 0.7);
    // The pass after a seek evaluates the sought time itself, without adding this frame's 0.1.
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Take(), "a:Play@0.70 b:Play@0.70 a:Frame@0.70 b:Frame@0.70 mix:11");

    // A pause asked for by a clip: the pass ends first, then active clips get their clip end.
    PlayableDirector* pausing = MakeDirector({{0.0, 1.0, "p", [](PlayableDirector& d) { d.Pause(); }}});
    director->Stop();
    Take();
    pausing->Play();
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Take(), "p:Play@0.00 p:Frame@0.00 mix:1 p:End@0.00");
    EXPECT_EQ(pausing->GetState(), PlayState::Paused);

    // A play after the pause in the same pass overrules it, as it would outside a pass.
    PlayableDirector* replaying = MakeDirector({{0.0, 1.0, "r", [](PlayableDirector& d) {
                                                     d.Pause();
                                                     d.Play();
                                                 }}});
    pausing->Stop();
    Take();
    replaying->Play();
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Take(), "r:Play@0.00 r:Frame@0.00 mix:1");
    EXPECT_EQ(replaying->GetState(), PlayState::Playing);
}

TEST_F(TimelineTest, AStoppedSubscriberThatReplaysBuildsNoGraphOnADestroyedDirector) {
    PlayableDirector* director = MakeDirector({{0.0, 0.2, "a"}});
    int stops = 0;
    director->AddStopped(*director, [&](PlayableDirector& d) {
        ++stops;
        d.Play();
    });
    director->Play();
    // The passes are at 0, 0.1 and 0.2. The third reaches the duration and stops, and the
    // subscriber's Play builds a second graph.
    engine::World::RunFrame(0.1f);
    engine::World::RunFrame(0.1f);
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(director->HasGraph());
    Take();
    // Every graph built gets its destroy notices, the replayed one included, and no further one is
    // built while the object is torn down.
    engine::Object::Destroy(&director->GetSceneObject());
    engine::World::RunFrame(0.1f);
    // Destruction calls the subscriber a second time, but its Play builds nothing: another graph
    // would add another pair of destroy notices.
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(Take(), "a:Destroy mix:Destroy");
}

TEST_F(TimelineTest, PausingEndsActiveClipsAndResumingStartsThemAgain) {
    PlayableDirector* director = MakeDirector({{0.0, 2.0, "a"}});
    director->Play();
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    Take();
    director->Pause();
    EXPECT_EQ(Take(), "a:End@0.25");
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Take(), "");
    director->Resume();
    engine::World::RunFrame(0.25f);
    // The frame run while paused adds no time, so 0.25 plus this frame's 0.25 gives 0.50. The clip
    // gets a new Play because the pause had ended it.
    EXPECT_EQ(Take(), "a:Play@0.50 a:Frame@0.50 mix:1");
}

TEST_F(TimelineTest, ASkipFromIdleBuildsTheGraphAndEndsWithOneStoppedEvent) {
    PlayableDirector* director = MakeDirector({{0.0, 1.0, "a"}, {0.5, 2.0, "b"}});
    JournalStops(*director, *director);
    director->Pause();
    EXPECT_TRUE(director->HasGraph());
    EXPECT_EQ(director->GetState(), PlayState::Paused);
    // The duration is the latest clip end, 0.5 + 2.0 = 2.5. Clips exclude their end, so neither is
    // active there and the skip gives no Play or End.
    director->SetTime(director->GetDuration());
    director->Resume();
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Take(), "mix:00 a:Destroy b:Destroy mix:Destroy stopped@0.00");
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Take(), "");
}

TEST_F(TimelineTest, ResumingAnIdleDirectorPlaysFromItsCurrentTime) {
    PlayableDirector* director = MakeDirector({{0.0, 1.0, "a"}, {0.5, 2.0, "b"}});
    JournalStops(*director, *director);
    director->SetTime(2.25);
    director->Resume();
    EXPECT_EQ(director->GetState(), PlayState::Playing);
    // As after Play, the first pass stays at the current time: 2.25 is 1.75 into b. The next would
    // be at 2.75 and is clamped to 2.5.
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(Take(), "b:Play@1.75 b:Frame@1.75 mix:01");
    engine::World::RunFrame(0.5f);
    EXPECT_EQ(Take(), "b:End@2.00 mix:00 a:Destroy b:Destroy mix:Destroy stopped@0.00");
}

TEST_F(TimelineTest, StoppedSubscribersAreHeldWeaklyAndDisablingStops) {
    PlayableDirector* director = MakeDirector({{0.0, 1.0, "a"}});
    engine::SceneObject* listener = engine::SceneObject::Create("Listener");
    JournalStops(*director, *listener);
    const int removed =
        director->AddStopped(*director, [](PlayableDirector&) { Journal().push_back("removed"); });
    director->RemoveStopped(removed);
    director->Play();
    engine::World::RunFrame(0.1f);
    Take();
    // The listener goes first, so the stop caused by the deactivation finds no living subscriber
    // and the journal gets no stopped entry.
    engine::Object::DestroyImmediate(listener);
    director->GetSceneObject().SetActive(false);
    EXPECT_EQ(Take(), "a:End@0.00 a:Destroy mix:Destroy");
    EXPECT_FALSE(director->HasGraph());
}

TEST_F(TimelineTest, LoopAndHoldWrapModesKeepPlayingPastTheEnd) {
    PlayableDirector* looping = MakeDirector({{0.0, 1.0, "a"}});
    looping->SetWrapMode(timeline::WrapMode::Loop);
    looping->Play();
    // The first pass is at 0, so five frames reach 4 * 0.25 = 1.0, which wraps to 0.
    for (int i = 0; i < 5; ++i)
        engine::World::RunFrame(0.25f);
    EXPECT_EQ(looping->GetState(), PlayState::Playing);
    EXPECT_NEAR(looping->GetTime(), 0.0, 1e-6);
    engine::World::RunFrame(0.25f);
    EXPECT_NEAR(looping->GetTime(), 0.25, 1e-6);
    // A seek to an endless time holds the end for a pass and then loops on.
    looping->SetTime(std::numeric_limits<double>::infinity());
    engine::World::RunFrame(0.25f);
    EXPECT_DOUBLE_EQ(looping->GetTime(), 1.0);
    engine::World::RunFrame(0.25f);
    EXPECT_NEAR(looping->GetTime(), 0.25, 1e-6);
    looping->Stop();
    Take();

    PlayableDirector* holding = MakeDirector({{0.0, 1.0, "h"}});
    holding->SetWrapMode(timeline::WrapMode::Hold);
    holding->Play();
    // The fifth pass reaches 1.0; the sixth would be at 1.25 and is held at the end.
    for (int i = 0; i < 6; ++i)
        engine::World::RunFrame(0.25f);
    EXPECT_EQ(holding->GetState(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(holding->GetTime(), 1.0);
}

TEST_F(TimelineTest, EvaluateBuildsTheGraphAndRunsOnePassWithoutMovingTime) {
    PlayableDirector* director = MakeDirector({{0.0, 1.0, "a"}});
    director->SetTime(0.25);
    director->Evaluate();
    EXPECT_EQ(Take(), "a:Play@0.25 a:Frame@0.25 mix:1");
    // Evaluate starts the clip but not playback, so the next frame does not advance the time.
    EXPECT_EQ(director->GetState(), PlayState::Idle);
    engine::World::RunFrame(0.5f);
    EXPECT_EQ(Take(), "");
    EXPECT_DOUBLE_EQ(director->GetTime(), 0.25);
    director->SetTime(-3.0);
    EXPECT_DOUBLE_EQ(director->GetTime(), 0.0);
}

} // namespace
