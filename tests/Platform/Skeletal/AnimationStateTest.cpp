/*
 * Checks how AnimationState steps its tracks: which key events fire, how entries end, are
 * replaced, queued or cleared, and what handlers may do while they are being told. The fixture's
 * event and end handlers write into one shared journal, so a test sees both kinds in their real
 * order. Notes() joins the journal and empties it, so an expectation covers only what happened
 * since the previous call. Some tests reach the state through a SkeletonAnimation component
 * stepped by World frames, and one checks that malformed skeleton documents are refused.
 */
#include "Platform/Engine/LogSink.h"
#include "Platform/Skeletal/SkeletonAnimation.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Skeletal/SkeletalFixture.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

using skeletal::AnimationState;
using skeletal::EndReason;

const char* ReasonText(EndReason reason) {
    switch (reason) {
    case EndReason::Ended:
        return "ended";
    case EndReason::Replaced:
        return "replaced";
    // Takes in whatever is neither Ended nor Replaced, so a new reason would show up in the
    // journal as "cleared".
    default:
        return "cleared";
    }
}

// Journals events as "Walk:step@0.25" and ends as "Walk:ended".
class AnimationStateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        state.SetData(FigureData());
        // Registered before the handlers a test adds, so an event is already in the journal when
        // the test's own handler reacts to it.
        state.AddEventHandler([this](skeletal::TrackEntry& entry, const skeletal::Event& event) {
            notes.push_back(fmt::format("{}:{}@{:.2f}", entry.GetAnimationName(), event.name, event.time));
        });
        state.AddEndHandler([this](skeletal::TrackEntry& entry, EndReason reason) {
            notes.push_back(fmt::format("{}:{}", entry.GetAnimationName(), ReasonText(reason)));
        });
    }

    std::string Notes() {
        std::string joined;
        for (const std::string& note : notes) {
            joined += (joined.empty() ? "" : " ") + note;
        }
        notes.clear();
        return joined;
    }

    AnimationState state;
    std::vector<std::string> notes;
};

TEST_F(AnimationStateTest, KeyEventsFireOnceAsTheTrackPassesThemAcrossLoops) {
    state.SetAnimation(0, "Walk", true);
    // The three steps take the track to 0.5, 1.1 and 1.3, which is 0.5, 0.1 and 0.3 within the
    // one-second loop, so they pass 0.25, then 0.75, then 0.25 again.
    state.Update(0.5f);
    EXPECT_EQ(Notes(), "Walk:step@0.25");
    state.Update(0.6f);
    EXPECT_EQ(Notes(), "Walk:step@0.75");
    state.Update(0.2f);
    EXPECT_EQ(Notes(), "Walk:step@0.25");
    // Across the wrap: the rest of this loop, then the start of the next.
    state.Update(1.5f);
    EXPECT_EQ(Notes(), "Walk:step@0.75 Walk:step@0.25 Walk:step@0.75");
    // Track time runs on across loops: 0.5 + 0.6 + 0.2 + 1.5 gives 2.8, not 0.8.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->GetTrackTime(), 2.8f);
    // A step over several loops reports one wrap's keys: from 0.8 to the end, then up to 0.8.
    state.Update(3.0f);
    // Going from 2.8 to 5.8 crosses each key three times, yet each is told once. No key lies
    // between 0.8 and the end of the loop, so 0.25 comes first.
    EXPECT_EQ(Notes(), "Walk:step@0.25 Walk:step@0.75");
}

TEST_F(AnimationStateTest, AnEventCarriesItsDefinitionsValues) {
    skeletal::Event seen;
    state.AddEventHandler([&](skeletal::TrackEntry&, const skeletal::Event& event) { seen = event; });
    state.SetAnimation(0, "Walk", true);
    state.Update(0.3f);
    // The key holds only a time and a name; the 1, the 0.5 and "left" come from the event's
    // definition in the document.
    EXPECT_EQ(seen.name, "step");
    EXPECT_EQ(seen.intValue, 1);
    EXPECT_FLOAT_EQ(seen.floatValue, 0.5f);
    EXPECT_EQ(seen.stringValue, "left");
}

TEST_F(AnimationStateTest, AOnceAnimationEndsAtItsDurationWithTheKeyThere) {
    state.SetAnimation(1, "Wave", false);
    state.Update(0.25f);
    // A key at 0 counts as part of the first step, although the track starts on it and never
    // crosses it.
    EXPECT_EQ(Notes(), "Wave:wave@0.00");
    state.Update(0.25f);
    // The key on the very end is told before the end itself, and the entry then leaves the track
    // empty.
    EXPECT_EQ(Notes(), "Wave:done@0.50 Wave:ended");
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    state.Update(1.0f);
    EXPECT_EQ(Notes(), "");
}

TEST_F(AnimationStateTest, EveryEndIsToldWithItsReason) {
    state.SetAnimation(0, "Walk", true);
    state.SetAnimation(0, "Wave", false);
    EXPECT_EQ(Notes(), "Walk:replaced");
    state.SetAnimation(2, "Walk", true);
    state.ClearTrack(0);
    EXPECT_EQ(Notes(), "Wave:cleared");
    state.SetAnimation(0, "Jump", false);
    state.ClearTracks();
    // Clearing goes by track number, so Jump on track 0 is told before Walk on track 2, although
    // Walk was started first.
    EXPECT_EQ(Notes(), "Jump:cleared Walk:cleared");
    state.ClearTrack(0);
    // An empty track has no entry to end, so nothing is told.
    EXPECT_EQ(Notes(), "");
}

TEST_F(AnimationStateTest, AQueuedEntryTakesOverAtItsDelayWithTheRestOfTheStep) {
    state.SetAnimation(0, "Wave", false);
    // Delay 0: from the end of Wave.
    auto walk = state.AddAnimation(0, "Walk", true, 0.0f);
    ASSERT_TRUE(walk);
    // The 0 passed in has been turned into a real delay, the 0.5 s that Wave lasts.
    EXPECT_FLOAT_EQ(walk->GetDelay(), 0.5f);
    // Wave uses 0.5 of this step and Walk gets the remaining 0.3 in the same update, enough to
    // pass its key at 0.25.
    state.Update(0.8f);
    EXPECT_EQ(Notes(), "Wave:wave@0.00 Wave:done@0.50 Wave:ended Walk:step@0.25");
    EXPECT_EQ(state.GetCurrent(0), walk);
    EXPECT_FLOAT_EQ(walk->GetTrackTime(), 0.3f);

    // A positive delay cuts a loop short: the looping entry is replaced.
    state.AddAnimation(0, "Jump", false, 0.5f);
    // The delay counts on Walk's own track time: this step takes it from 0.3 to 0.6, past 0.5.
    // Jump gets the last 0.1, short of its key at 0.2, so the journal holds only the replacement.
    state.Update(0.3f);
    EXPECT_EQ(Notes(), "Walk:replaced");
    EXPECT_EQ(state.GetCurrent(0)->GetAnimationName(), "Jump");
}

TEST_F(AnimationStateTest, TimeScaleScalesTheStepAndDurationsComeFromTheData) {
    state.SetTimeScale(2.0f);
    state.SetAnimation(0, "Wave", false);
    // Doubled to 0.5, which is the whole of Wave.
    state.Update(0.25f);
    EXPECT_EQ(Notes(), "Wave:wave@0.00 Wave:done@0.50 Wave:ended");
    state.SetTimeScale(-1.0f);
    state.SetAnimation(0, "Walk", true);
    state.Update(10.0f);
    // Ten seconds at a scale of -1 leave the track at 0; a negative scale does not play backwards.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->GetTrackTime(), 0.0f);
    // The duration is the 1 s from the data, whatever the time scale.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->GetDuration(), 1.0f);
}

TEST_F(AnimationStateTest, HandlersMayChangeTheTrackTheyAreToldAbout) {
    state.AddEventHandler([this](skeletal::TrackEntry&, const skeletal::Event& event) {
        if (event.name == "wave") {
            state.SetAnimation(0, "Jump", false);
            // Refused from inside the update.
            state.Update(5.0f);
        }
    });
    state.SetAnimation(0, "Wave", false);
    state.Update(0.6f);
    // The update of Wave stops at the change; Jump takes its first step next time.
    EXPECT_EQ(Notes(), "Wave:wave@0.00 Wave:replaced");
    // Jump lasts 0.4 s, so the nested step of 5 would have finished it. A time of 0 shows that
    // neither that step nor the rest of the 0.6 reached it.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->GetTrackTime(), 0.0f);
    state.Update(0.3f);
    EXPECT_EQ(Notes(), "Jump:SendMessage@0.20");
}

TEST_F(AnimationStateTest, ARemovedHandlerHearsNothingMore) {
    int heard = 0;
    auto id = state.AddEndHandler([&](skeletal::TrackEntry&, EndReason) { ++heard; });
    state.SetAnimation(0, "Walk", true);
    state.ClearTrack(0);
    // Removal goes by the id that AddEndHandler returned. The second clear comes after it, so the
    // count stays at 1.
    state.RemoveHandler(id);
    state.SetAnimation(0, "Walk", true);
    state.ClearTrack(0);
    EXPECT_EQ(heard, 1);
}

TEST_F(AnimationStateTest, UnknownAnimationsAndTracksAreRefusedWithAWarning) {
    EXPECT_EQ(state.SetAnimation(0, "Fly", true), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "Walk", true), nullptr);
    // kMaxTracks is the first index past the end, as -1 is the last one before the start.
    EXPECT_EQ(state.AddAnimation(AnimationState::kMaxTracks, "Walk", true, 0.0f), nullptr);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    // One warning for each refused call; asking for the current entry of an empty track adds none.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3u);
}

TEST_F(AnimationStateTest, TheComponentPlaysItsAnimationNameAndStepsWithTheFrame) {
    auto* object = engine::SceneObject::Create("figure");
    auto* animation = object->AddComponent<skeletal::SkeletonAnimation>();
    // The name is set before there is any data to look it up in, so the component has to keep it
    // and start the animation once the data arrives.
    animation->SetAnimationName("Walk");
    animation->SetSkeletonData(FigureData());
    animation->SetTimeScale(0.5f);
    int steps = 0;
    animation->GetAnimationState().AddEventHandler(
        [&](skeletal::TrackEntry&, const skeletal::Event&) { ++steps; });
    for (int i = 0; i < 10; ++i) {
        engine::World::RunFrame(0.1f);
    }
    EXPECT_EQ(animation->GetAnimationName(), "Walk");
    // Ten frames of 0.1 at half speed make 0.5, which passes the key at 0.25 but not the one at
    // 0.75. The sum of ten rounded steps is why this is a near comparison.
    EXPECT_NEAR(animation->GetAnimationState().GetCurrent(0)->GetTrackTime(), 0.5f, 1e-5f);
    EXPECT_EQ(steps, 1);
    animation->SetAnimationName("");
    EXPECT_EQ(animation->GetAnimationState().GetCurrent(0), nullptr);
}

// The documents are well-formed JSON, so the refusal comes from FromJson and not from the parser.
// It shows as a null result plus an error text, of which only a telling fragment is compared.
TEST(SkeletonData, MalformedDocumentsAreRefusedWithTheirReason) {
    struct Case {
        const char* document;
        const char* reason;
    };
    const Case cases[] = {
        {R"([])", "JSON object"},
        {R"({"animations": [{"name": "A", "duration": -1}]})", "duration"},
        {R"({"animations": [{"name": "A", "duration": 1, "keys": [{"time": 2, "event": "e"}]}]})",
         "key time"},
        {R"({"animations": [{"name": "A", "duration": 1, "keys": [{"time": 0, "event": "e"}]}]})",
         "unknown event"},
        {R"({"animations": [{"name": "A", "duration": 1}, {"name": "A", "duration": 2}]})", "twice"},
        {R"({"events": {"name": "e"}})", "events"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(skeletal::SkeletonData::FromJson(nlohmann::json::parse(c.document), "bad", error), nullptr)
            << c.document;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.document << ": " << error;
    }
}

TEST_F(AnimationStateTest, AHandlerMayDestroyTheFigureWhoseStateIsSteppingIt) {
    for (const bool fromEnd : {false, true}) {
        auto* object = engine::SceneObject::Create("figure");
        auto* animation = object->AddComponent<skeletal::SkeletonAnimation>();
        // Wave has to play once and finish, or the end handler of the second round would not be
        // reached.
        animation->SetLoop(false);
        animation->SetAnimationName("Wave");
        animation->SetSkeletonData(FigureData());
        int heard = 0;
        // Hides the fixture's state on purpose of scope: this one belongs to the component and
        // must not be used after the first frame, which destroys the figure.
        AnimationState& state = animation->GetAnimationState();
        const auto destroy = [&heard, object] {
            // Counted before the destroy, because the handler is held by the state of the object
            // being destroyed and its captures may be gone afterwards.
            ++heard;
            engine::Object::DestroyImmediate(object);
        };
        if (fromEnd) {
            state.AddEndHandler([destroy](skeletal::TrackEntry&, EndReason) { destroy(); });
        } else {
            state.AddEventHandler([destroy](skeletal::TrackEntry&, const skeletal::Event&) { destroy(); });
        }
        // One second covers the whole of Wave. In the event round the key at 0 destroys the
        // figure, so "done" at 0.5 must not be heard; the second frame shows that the destroyed
        // figure is no longer stepped.
        engine::World::RunFrame(1.0f);
        engine::World::RunFrame(1.0f);
        EXPECT_EQ(heard, 1) << fromEnd;
    }
}

} // namespace
