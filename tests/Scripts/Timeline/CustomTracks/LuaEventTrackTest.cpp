/*
 * Plays a timeline of script event clips and compares the names that reach the listener with the
 * expected order. Each event goes out once per graph, on the first frame that finds its clip
 * active, so jumping back repeats nothing while stopping and playing again does. The tests use the
 * shared fixture directly and set the time to start inside the clips where the lead-in doesn't
 * matter.
 */
#include "Platform/Engine/World.h"
#include "tests/Scripts/Timeline/CustomTracks/CustomTrackFixture.h"

#include <stdexcept>

namespace {

// The first two clips start together, which shows that events of one frame go out in clip order.
// The last, at 1.0, is never reached and serves only for its display name.
constexpr const char* kEvents = R"({"tracks": [{"type": "LuaEventTrack", "clips": [
    {"start": 0.25, "duration": 0.5, "fields": {"eventType": 2}},
    {"start": 0.25, "duration": 0.5, "fields": {"eventType": 1, "FuncName": "Wave", "Param": "hero"}},
    {"start": 0.5, "duration": 0.25, "fields": {"eventType": 3}},
    {"start": 1.0, "duration": 0.25, "fields": {"eventType": 4, "FuncName": "Talk"}}]}]})";

TEST_F(CustomTrackTest, LuaEventsFireOnceInInputOrderAndAgainOnlyInANewGraph) {
    auto asset = Load(kEvents);
    director->Play();
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Heard(), "");
    engine::World::RunFrame(0.25f);
    // BlackIn with no function name sends its type's name; a parameter makes it a two-text event.
    EXPECT_EQ(Heard(), "BlackIn Wave+hero");
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Heard(), "BlackOut");
    // A jump back into the clips replays them, but each was sent already in this graph.
    director->SetTime(0.25);
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Heard(), "");
    director->Stop();
    director->SetTime(0.5);
    // A new graph starting at 0.5 finds three clips active at once, the two running until 0.75 and
    // the one just starting, so all three are sent in one frame.
    director->Play();
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Heard(), "BlackIn Wave+hero BlackOut");

    const auto& clips = asset->GetTracks()[0]->GetClips();
    EXPECT_EQ(clips[0].GetDisplayName(), "Event: BlackIn");
    EXPECT_EQ(clips[1].GetDisplayName(), "Event: Wave | hero");
    EXPECT_EQ(clips[3].GetDisplayName(), "Event: Talk");
}

TEST_F(CustomTrackTest, AFailingHandlerIsLoggedAndTheEventsAfterItInTheFrameAreStillSent) {
    Load(kEvents);
    // Added behind the fixture's own handler, so BlackIn is journaled before this one throws. Wave
    // must still follow, in the same frame.
    listener->AnimEvent.Add([](const std::string& name) {
        if (name == "BlackIn")
            throw std::runtime_error("broken handler");
    });
    director->SetTime(0.25);
    director->Play();
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Heard(), "BlackIn Wave+hero");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "broken handler"));
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(Heard(), "BlackOut");
}

TEST_F(CustomTrackTest, WithoutAListenerAnEventIsMarkedSentAndNothingHappens) {
    Load(kEvents);
    // Only the listener component goes; the root and its director stay, so the timeline still
    // plays with nobody to receive its events.
    engine::Object::DestroyImmediate(listener);
    director->SetTime(0.5);
    director->Play();
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
    EXPECT_EQ(Heard(), "");
}

} // namespace
