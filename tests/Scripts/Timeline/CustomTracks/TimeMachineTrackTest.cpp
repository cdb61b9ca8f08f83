#include "Scripts/Timeline/CustomTracks/TimeMachineTrack.h"
#include "Platform/Engine/World.h"
#include "tests/Scripts/Timeline/CustomTracks/CustomTrackFixture.h"

#include <fmt/format.h>

namespace {

using timeline::PlayState;

// The director's time after each of n frames of 0.25 s.
std::string Times(timeline::PlayableDirector& director, int frames) {
    std::string times;
    for (int i = 0; i < frames; ++i) {
        engine::World::RunFrame(0.25f);
        times += fmt::format("{}{:.2f}", times.empty() ? "" : " ", director.GetTime());
    }
    return times;
}

// The leave condition holds while the scripts keep the flag set: the section loops until they clear it.
TEST_F(CustomTrackTest, AJumpToAMarkerWithTheLeaveConditionLoopsWhileTheFlagIsSet) {
    auto asset = Load(R"({"tracks": [{"type": "TimeMachineTrack", "clips": [
        {"start": 0.5, "duration": 0.25, "fields": {"action": 0, "markerLabel": "loop"}},
        {"start": 1.0, "duration": 0.25, "fields": {"action": 0, "markerLabel": "loop"}},
        {"start": 1.5, "duration": 0.25,
         "fields": {"action": 2, "condition": 2, "markerToJumpTo": "loop", "conditional": "gate"}}]}]})");
    gate->SetAntiRiotLeave(true);
    director->Play();
    // The jump asked for at 1.5 shows as the pending time and is done by the next pass, to the
    // first marker with the label.
    EXPECT_EQ(Times(*director, 7), "0.00 0.25 0.50 0.75 1.00 1.25 0.50");
    EXPECT_EQ(Times(*director, 5), "0.50 0.75 1.00 1.25 0.50");
    gate->SetAntiRiotLeave(false);
    EXPECT_EQ(Times(*director, 6), "0.50 0.75 1.00 1.25 1.50 0.00");
    EXPECT_EQ(director->GetState(), PlayState::Idle);

    const auto& clips = asset->GetTracks()[0]->GetClips();
    EXPECT_EQ(clips[0].GetDisplayName(), "Marker: loop");
    EXPECT_EQ(clips[2].GetDisplayName(), "Jump to marker: loop");
}

TEST_F(CustomTrackTest, APauseClipPausesOnceAndAfterResumeTheTimelineRunsThrough) {
    Load(R"({"tracks": [{"type": "TimeMachineTrack", "clips": [
        {"start": 0.25, "duration": 0.5, "fields": {"action": 3}},
        {"start": 1.0, "duration": 0.25, "fields": {"action": 0}}]}]})");
    director->Play();
    EXPECT_EQ(Times(*director, 3), "0.00 0.25 0.25");
    EXPECT_EQ(director->GetState(), PlayState::Paused);
    director->Resume();
    EXPECT_EQ(Times(*director, 5), "0.50 0.75 1.00 0.00 0.00");
    EXPECT_EQ(director->GetState(), PlayState::Idle);

    // Executed repeatedly, the clip pauses again on every pass that reaches it.
    Load(R"({"tracks": [{"type": "TimeMachineTrack", "clips": [
        {"start": 0.25, "duration": 0.5, "fields": {"action": 3, "ExecuteRepeatedly": true}}]}]})");
    director->Play();
    EXPECT_EQ(Times(*director, 2), "0.00 0.25");
    director->Resume();
    EXPECT_EQ(Times(*director, 2), "0.50 0.50");
    EXPECT_EQ(director->GetState(), PlayState::Paused);
}

TEST_F(CustomTrackTest, ConditionsThatDoNotHoldLeaveTheTimelineAlone) {
    struct Case {
        const char* fields;
        const char* times;
    };
    const Case cases[] = {
        {R"({"action": 1, "condition": 1, "timeToJumpTo": 0})", "0.00 0.25 0.50 0.75 0.00"},
        // No resolved conditional: the leave flag never counts as set.
        {R"({"action": 1, "condition": 2, "timeToJumpTo": 0})", "0.00 0.25 0.50 0.75 0.00"},
        {R"({"action": 2, "markerToJumpTo": "nowhere"})", "0.00 0.25 0.50 0.75 0.00"},
        // A negative time to jump to counts as 0 (the time shown is the pending jump's).
        {R"({"action": 1, "timeToJumpTo": -2})", "0.00 0.00 0.00 0.00 0.00"},
    };
    for (const Case& c : cases) {
        Load(fmt::format(R"({{"tracks": [{{"type": "TimeMachineTrack", "clips": [
            {{"start": 0.25, "duration": 0.25, "fields": {}}},
            {{"start": 0.75, "duration": 0.25, "fields": {{"action": 0}}}}]}}]}})",
                         c.fields));
        director->Play();
        EXPECT_EQ(Times(*director, 5), c.times) << c.fields;
        director->Stop();
    }
}

TEST_F(CustomTrackTest, AMixerWhoseDirectorIsGoneNeitherJumpsNorPauses) {
    TimeMachineBehaviour pause;
    pause.action = TimeMachineBehaviour::TimeMachineAction::Pause;
    auto* other = engine::SceneObject::Create("Other")->AddComponent<timeline::PlayableDirector>();
    TimeMachineMixerBehaviour mixer(*other, {});
    engine::Object::DestroyImmediate(&other->GetSceneObject());
    const timeline::MixerInput input{1.0f, &pause, nullptr};
    mixer.ProcessFrame({*director, 0.0, 0.0f}, {&input, 1});
    EXPECT_FALSE(pause.clipExecuted);
}

} // namespace
