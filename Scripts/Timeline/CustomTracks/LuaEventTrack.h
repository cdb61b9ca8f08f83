#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Timeline/Playable.h"
#include "Platform/Timeline/TimelineClip.h"
#include "Platform/Timeline/TrackAsset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class AnimEventListener;

// Sends one named event (with an optional text) to the scripts through the cut-scene's event
// listener, the first time the timeline reaches the clip in a graph's life.
class LuaEventBehaviour : public timeline::PlayableBehaviour {
public:
    enum class EventType : int32_t { None = 0, ShowSkip = 1, BlackIn = 2, BlackOut = 3, PlayDialog = 4 };
    static std::string_view EventTypeName(EventType type);

    EventType eventType = EventType::None;
    std::string FuncName;
    std::string Param;
    bool clipExecuted = false;

    // FuncName, or the event type's name when FuncName is empty.
    static std::string EventName(EventType type, const std::string& funcName);
};

class LuaEventClip : public timeline::ClipAsset {
public:
    LuaEventBehaviour::EventType eventType = LuaEventBehaviour::EventType::None;
    std::string FuncName;
    std::string Param;

    std::unique_ptr<timeline::PlayableBehaviour>
    CreatePlayable(timeline::PlayableDirector& director) const override;
};

class LuaEventMixerBehaviour : public timeline::MixerBehaviour {
public:
    explicit LuaEventMixerBehaviour(AnimEventListener* listener);
    void ProcessFrame(const timeline::FrameInfo& info, std::span<const timeline::MixerInput> inputs) override;

private:
    engine::Ref<AnimEventListener> eventListener;
};

class LuaEventTrack : public timeline::TrackAsset {
public:
    std::unique_ptr<timeline::MixerBehaviour> CreateTrackMixer(timeline::PlayableDirector& director) override;
};
