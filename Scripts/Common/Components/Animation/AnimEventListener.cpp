/*
 * Passes skeletal animation events and direct OnEvent calls on to the bound handlers. Start
 * subscribes to the animation state of the object's own skeletal component and keeps the handler
 * ids; Detach uses them to unsubscribe. Without such a component the listener still relays direct
 * calls.
 */
#include "Scripts/Common/Components/Animation/AnimEventListener.h"

#include "Platform/Engine/SceneObject.h"
#include "Scripts/Common/Components/Animation/AnimationTexts.h"

void AnimEventListener::OnEvent(const std::string& eventParam) {
    AnimEvent.Invoke(eventParam);
}

void AnimEventListener::OnEventP2(const std::string& eventParam1, const std::string& eventParam2) {
    AnimEventP2.Invoke(eventParam1, eventParam2);
}

void AnimEventListener::Start() {
    skeletonAnimation = GetComponent<skeletal::SkeletonAnimation>();
    if (!skeletonAnimation) {
        return;
    }
    std::shared_ptr<skeletal::AnimationState> state = skeletonAnimation->GetSharedAnimationState();
    subscribedState = state;
    // Both lambdas capture a bare this, so the ids must be kept for Detach to remove them before
    // the listener dies.
    eventHandler = state->AddEventHandler([this](skeletal::TrackEntry& entry, const skeletal::Event& event) {
        HandleSkeletonEvent(entry, event);
    });
    endHandler = state->AddEndHandler(
        [this](skeletal::TrackEntry& entry, skeletal::EndReason) { HandleSkeletonTrackEnd(entry); });
}

// Detach may run twice: after OnDestroy, subscribedState is empty and the second call removes
// nothing.
AnimEventListener::~AnimEventListener() {
    Detach();
}

void AnimEventListener::OnDestroy() {
    Detach();
    AnimEvent.Clear();
    AnimEventP2.Clear();
}

void AnimEventListener::Detach() {
    // From the state itself, which may outlive the skeletal component: its handlers must never
    // reach this listener once it is gone.
    if (std::shared_ptr<skeletal::AnimationState> state = subscribedState.lock()) {
        state->RemoveHandler(eventHandler);
        state->RemoveHandler(endHandler);
    }
    subscribedState.reset();
    skeletonAnimation.Reset();
}

void AnimEventListener::HandleSkeletonEvent(skeletal::TrackEntry&, const skeletal::Event& event) {
    if (event.name == animation_helper_texts::kMessageEvent) {
        // The message is named after the event and carries its integer as a double, so 3 arrives
        // as 3.0; AnimEvent does not fire for it.
        GetSceneObject().SendMessage(event.name, engine::MessageArg(static_cast<double>(event.intValue)),
                                     false);
        return;
    }
    AnimEvent.Invoke(event.name);
}

void AnimEventListener::HandleSkeletonTrackEnd(skeletal::TrackEntry&) {
    // The track entry is ignored, so handlers cannot tell which track ended.
    AnimEvent.Invoke(animation_helper_texts::kTrackEndEvent);
}
