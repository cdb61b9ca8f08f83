/*
 * Turns event clips on a timeline track into calls on the director's AnimEventListener.
 * CreateTrackMixer labels the clips and builds the mixer, CreatePlayable copies each clip's
 * settings into a LuaEventBehaviour, and ProcessFrame sends the event of an input that has weight.
 * The behaviour's clipExecuted flag is what keeps a clip that stays active for many frames from
 * sending more than once.
 */
#include "Scripts/Timeline/CustomTracks/LuaEventTrack.h"

#include "Platform/Timeline/PlayableDirector.h"
#include "Scripts/Common/Components/Animation/AnimEventListener.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Plot/PlotTexts.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTexts.h"

#include <exception>

// An integer outside the enumerators ends up at kEventNone, as None does, so the result is usable
// for any stored value.
std::string_view LuaEventBehaviour::EventTypeName(EventType type) {
    switch (type) {
    case EventType::ShowSkip:
        return plot_texts::kShowSkipEvent;
    case EventType::BlackIn:
        return plot_texts::kBlackInEvent;
    case EventType::BlackOut:
        return plot_texts::kBlackOutEvent;
    case EventType::PlayDialog:
        return custom_track_texts::kEventPlayDialog;
    case EventType::None:
        break;
    }
    return custom_track_texts::kEventNone;
}

// FuncName wins over the type: BlackIn with FuncName "Foo" gives "Foo", and with an empty FuncName
// gives kBlackInEvent. Both the sent event and the clip's label use this, so they agree.
std::string LuaEventBehaviour::EventName(EventType type, const std::string& funcName) {
    return funcName.empty() ? std::string(EventTypeName(type)) : funcName;
}

// clipExecuted is not copied and starts false, so each new behaviour can send its event once more.
std::unique_ptr<timeline::PlayableBehaviour> LuaEventClip::CreatePlayable(timeline::PlayableDirector&) const {
    auto behaviour = std::make_unique<LuaEventBehaviour>();
    behaviour->eventType = eventType;
    behaviour->FuncName = FuncName;
    behaviour->Param = Param;
    return behaviour;
}

LuaEventMixerBehaviour::LuaEventMixerBehaviour(AnimEventListener* listener) : eventListener(listener) {}

void LuaEventMixerBehaviour::ProcessFrame(const timeline::FrameInfo&,
                                          std::span<const timeline::MixerInput> inputs) {
    for (const timeline::MixerInput& input : inputs) {
        auto* behaviour = dynamic_cast<LuaEventBehaviour*>(input.behaviour);
        // Written as a negated comparison so that a NaN weight is skipped too.
        if (!behaviour || !(input.weight > 0.0f) || behaviour->clipExecuted)
            continue;
        // Marked first: a script error in the handler must not resend the event every frame.
        behaviour->clipExecuted = true;
        // Read again for each input, since an earlier handler may have destroyed the listener.
        // Without one the clip still counts as executed.
        AnimEventListener* listener = eventListener.Get();
        if (!listener)
            continue;
        const std::string name = LuaEventBehaviour::EventName(behaviour->eventType, behaviour->FuncName);
        // A failing handler must not keep the events after it in this frame from being sent.
        try {
            if (behaviour->Param.empty())
                listener->OnEvent(name);
            else
                listener->OnEventP2(name, behaviour->Param);
        } catch (const std::exception& error) {
            Logger::LogError(custom_track_texts::kScriptFailed, custom_track_texts::kLuaEventCaller, name,
                             error.what());
        }
    }
}

std::unique_ptr<timeline::MixerBehaviour>
LuaEventTrack::CreateTrackMixer(timeline::PlayableDirector& director) {
    namespace texts = custom_track_texts;
    // Only the display name is changed here: prefix, event name and, when Param is set, separator
    // and Param.
    for (timeline::TimelineClip& clip : GetClips()) {
        const auto* asset = clip.GetAssetAs<LuaEventClip>();
        if (!asset)
            continue;
        std::string name =
            texts::kEventPrefix + LuaEventBehaviour::EventName(asset->eventType, asset->FuncName);
        if (!asset->Param.empty())
            name += texts::kParamSeparator + asset->Param;
        clip.SetDisplayName(std::move(name));
    }
    return std::make_unique<LuaEventMixerBehaviour>(director.GetComponent<AnimEventListener>());
}
