/*
 * Checks how AnimEventListener turns skeletal animation events into callbacks and object messages.
 * A figure plays animations; the listener, subscribed once it has started, forwards key events by
 * name to AnimEvent, sends one particular event as a message to its object, and reports every
 * ended track with a fixed text. AnimEventP2 is raised by direct calls. The tests advance the
 * animation state by hand, so the order in heard follows from the times given.
 */
#include "Scripts/Common/Components/Animation/AnimEventListener.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Skeletal/SkeletonAnimation.h"
#include "Scripts/Common/Components/Animation/AnimationTexts.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Skeletal/SkeletalFixture.h"

#include <string>
#include <vector>

namespace {

namespace texts = animation_helper_texts;

// Takes the integer message that the listener sends by name.
class MessageTaker : public engine::Component {
public:
    std::vector<double> numbers;

protected:
    // Registering in Awake matters: the test adds this component after the only frame has run, so
    // a handler registered at start would come too late for the event.
    void Awake() override {
        RegisterMessage(texts::kMessageEvent,
                        [this](const engine::MessageArg& arg) { numbers.push_back(arg.GetNumber()); });
    }
};

class AnimEventListenerTest : public EngineTest {
protected:
    // A skeletal figure with a listener whose AnimEvent journals; started by one frame.
    AnimEventListener* MakeListener(bool withSkeleton = true) {
        object = engine::SceneObject::Create("figure");
        if (withSkeleton) {
            skeleton = object->AddComponent<skeletal::SkeletonAnimation>();
            skeleton->SetSkeletonData(FigureData());
        }
        auto* listener = object->AddComponent<AnimEventListener>();
        // The handler is set before the frame below, so it is in place from the moment the
        // listener subscribes.
        listener->AnimEvent.Set([this](const std::string& text) { heard.push_back(text); });
        // A frame of zero seconds starts the components without moving any animation forward.
        engine::World::RunFrame(0.0f);
        return listener;
    }

    engine::SceneObject* object = nullptr;
    // Stays null when MakeListener is called without a skeleton; such tests raise events by direct
    // calls only.
    skeletal::SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AnimEventListenerTest, KeyEventsReachAnimEventByNameAndTheMessageEventGoesToTheObject) {
    MakeListener();
    auto* taker = object->AddComponent<MessageTaker>();
    skeletal::AnimationState& state = skeleton->GetAnimationState();
    state.SetAnimation(0, "Walk", true);
    state.SetAnimation(1, "Jump", false);
    state.Update(0.3f);
    // The message event does not show up here: it goes to the object with its integer 7 and is
    // kept from AnimEvent.
    EXPECT_EQ(heard, (std::vector<std::string>{"step"}));
    EXPECT_EQ(taker->numbers, (std::vector<double>{7.0}));
}

TEST_F(AnimEventListenerTest, EveryEndingAnimationOnEveryTrackSendsTheEndText) {
    MakeListener();
    skeletal::AnimationState& state = skeleton->GetAnimationState();
    state.SetAnimation(0, "Wave", false);
    state.SetAnimation(1, "Walk", true);
    // Walk is replaced on the same track, so its end text is heard ahead of Wave's keys although
    // it never finished.
    state.SetAnimation(1, "Jump", false);
    state.Update(0.5f);
    state.SetAnimation(2, "Walk", true);
    // Clearing counts as an ending too. Four animations were set, so four end texts are expected:
    // one replaced, two finished and one cleared.
    state.ClearTracks();
    // Walk replaced; Wave (after its own keys) and Jump ended; the second Walk cleared.
    EXPECT_EQ(heard, (std::vector<std::string>{texts::kTrackEndEvent, "wave", "done", texts::kTrackEndEvent,
                                               texts::kTrackEndEvent, texts::kTrackEndEvent}));
}

TEST_F(AnimEventListenerTest, OnEventAndOnEventP2ReachOnlyTheirOwnCallbacks) {
    AnimEventListener* listener = MakeListener(false);
    // AnimEventP2 has no handler yet, so the call does nothing, and AnimEvent does not receive it
    // instead.
    listener->OnEventP2("a", "b");
    EXPECT_TRUE(heard.empty());
    std::vector<std::string> pairs;
    listener->AnimEventP2.Set(
        [&](const std::string& a, const std::string& b) { pairs.push_back(a + "+" + b); });
    listener->OnEventP2("a", "b");
    listener->OnEvent("stop");
    EXPECT_EQ(pairs, (std::vector<std::string>{"a+b"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"stop"}));

    listener->AnimEvent.Clear();
    listener->AnimEventP2.Clear();
    // With both callbacks emptied the calls must be silent: no exception and no line in the log.
    listener->OnEvent("x");
    listener->OnEventP2("x", "y");
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AnimEventListenerTest, CombinedHandlersRunInOrderAndAWriteReplacesThemAll) {
    AnimEventListener* listener = MakeListener(false);
    // MakeListener has already set a handler that records the bare text. Add places this one after
    // it, so "go" comes before "second go".
    listener->AnimEvent.Add([this](const std::string& text) { heard.push_back("second " + text); });
    listener->OnEvent("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"go", "second go"}));
    heard.clear();
    // Set drops both earlier handlers, which leaves a single entry.
    listener->AnimEvent.Set([this](const std::string& text) { heard.push_back("only " + text); });
    listener->OnEvent("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"only go"}));
}

TEST_F(AnimEventListenerTest, AHandlersFailureTravelsToTheCaller) {
    AnimEventListener* listener = MakeListener();
    listener->AnimEvent.Set([](const std::string&) { throw std::runtime_error("handler failed"); });
    EXPECT_THROW(listener->OnEvent("x"), std::runtime_error);
    skeleton->GetAnimationState().SetAnimation(0, "Walk", true);
    // The same failure also passes through the animation path: Walk reaches a key within 0.3
    // seconds, and the exception leaves through Update.
    EXPECT_THROW(skeleton->GetAnimationState().Update(0.3f), std::runtime_error);
}

TEST_F(AnimEventListenerTest, EventsBeforeStartAndAfterDestructionReachNobody) {
    // The figure is built by hand because MakeListener runs a frame, which would already start the
    // listener.
    object = engine::SceneObject::Create("figure");
    skeleton = object->AddComponent<skeletal::SkeletonAnimation>();
    skeleton->SetSkeletonData(FigureData());
    auto* listener = object->AddComponent<AnimEventListener>();
    listener->AnimEvent.Set([this](const std::string& text) { heard.push_back(text); });
    // Not started yet: not subscribed.
    skeleton->GetAnimationState().SetAnimation(0, "Walk", true);
    // This would pass Walk's key, but the listener has not subscribed yet.
    skeleton->GetAnimationState().Update(0.3f);
    EXPECT_TRUE(heard.empty());

    engine::World::RunFrame(0.0f);
    // The state outlives both components while someone holds it.
    std::shared_ptr<skeletal::AnimationState> state = skeleton->GetSharedAnimationState();
    // The frame after this carries out the destruction. A subscription left behind would then call
    // into a component that no longer exists.
    engine::Object::Destroy(listener);
    engine::World::RunFrame(0.0f);
    // Walk is still looping on track 0, so this update passes its keys and ClearTracks ends it; a
    // listener still subscribed would record both kinds of event.
    state->Update(1.0f);
    state->ClearTracks();
    EXPECT_TRUE(heard.empty());
}

} // namespace
