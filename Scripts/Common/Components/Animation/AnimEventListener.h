#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Skeletal/SkeletonAnimation.h"
#include "Scripts/Common/Components/Animation/EventHandlers.h"

#include <memory>
#include <string>

// Relays named events to bound handlers: the key events and track ends of the skeletal animation
// on its own object (from Start on), and calls of OnEvent and OnEventP2 from native code and
// scripts. It never interprets a name, except the message event (AnimationTexts), which goes to
// the object's components as an integer message instead.
class AnimEventListener : public engine::Component {
public:
    ~AnimEventListener() override;

    EventHandlers<std::string> AnimEvent;
    EventHandlers<std::string, std::string> AnimEventP2;

    // Calls AnimEvent, when bound, with the text.
    void OnEvent(const std::string& eventParam);
    // Calls AnimEventP2, when bound, with both texts (there is no fall-back to AnimEvent).
    void OnEventP2(const std::string& eventParam1, const std::string& eventParam2);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Detach();
    void HandleSkeletonEvent(skeletal::TrackEntry& entry, const skeletal::Event& event);
    void HandleSkeletonTrackEnd(skeletal::TrackEntry& entry);

    engine::Ref<skeletal::SkeletonAnimation> skeletonAnimation;
    // The state subscribed to; it may outlive its component while scripts hold it.
    std::weak_ptr<skeletal::AnimationState> subscribedState;
    skeletal::AnimationState::HandlerId eventHandler = 0;
    skeletal::AnimationState::HandlerId endHandler = 0;
};
