/*
 * Lets timeline clips move or pause the director that plays them. CreateTrackMixer first gathers
 * the marker clips' start times by label, and the mixer keeps that map for its whole life.
 * CreatePlayable copies a clip's settings into a behaviour, and ProcessFrame carries out the
 * action of each weighted input whose condition holds.
 */
#include "Scripts/Timeline/CustomTracks/TimeMachineTrack.h"

#include "Platform/Timeline/PlayableDirector.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTexts.h"

#include <fmt/format.h>

using Action = TimeMachineBehaviour::TimeMachineAction;

// AntiRiotLeave fails when the component is unresolved or gone, and an unknown condition value
// counts as Never.
bool TimeMachineBehaviour::ConditionMet() const {
    switch (condition) {
    case Condition::Always:
        return true;
    case Condition::AntiRiotLeave:
        return conditional && conditional->GetAntiRiotLeave();
    case Condition::Never:
        break;
    }
    return false;
}

std::unique_ptr<timeline::PlayableBehaviour>
TimeMachineClip::CreatePlayable(timeline::PlayableDirector& director) const {
    auto behaviour = std::make_unique<TimeMachineBehaviour>();
    behaviour->action = action;
    behaviour->condition = condition;
    behaviour->markerToJumpTo = markerToJumpTo;
    behaviour->markerLabel = markerLabel;
    behaviour->timeToJumpTo = timeToJumpTo;
    behaviour->ExecuteRepeatedly = ExecuteRepeatedly;
    // The clip holds an exposed reference, which has a target only in the context of a director,
    // so it is resolved for each playable.
    behaviour->conditional = conditional.Resolve(director);
    return behaviour;
}

TimeMachineMixerBehaviour::TimeMachineMixerBehaviour(timeline::PlayableDirector& director,
                                                     std::map<std::string, double> markers)
    : markerClips(std::move(markers)), director(&director) {}

void TimeMachineMixerBehaviour::ProcessFrame(const timeline::FrameInfo&,
                                             std::span<const timeline::MixerInput> inputs) {
    for (const timeline::MixerInput& input : inputs) {
        auto* behaviour = dynamic_cast<TimeMachineBehaviour*>(input.behaviour);
        // Only an executed clip without ExecuteRepeatedly is held back. Jumps leave clipExecuted
        // false, so in practice this stops a repeated Pause.
        if (!behaviour || !(input.weight > 0.0f) ||
            (!behaviour->ExecuteRepeatedly && behaviour->clipExecuted))
            continue;
        timeline::PlayableDirector* target = director.Get();
        switch (behaviour->action) {
        case Action::JumpToTime:
            if (target && behaviour->ConditionMet()) {
                // The director counts a negative time as 0.
                target->SetTime(behaviour->timeToJumpTo);
                // Leaves the clip ready to jump again when playback comes back to it, which lets a
                // section loop while its condition holds.
                behaviour->clipExecuted = false;
            }
            break;
        case Action::JumpToMarker:
            if (target && behaviour->ConditionMet()) {
                // A label without a marker on this track does nothing, and the clip is tried again
                // next frame.
                auto marker = markerClips.find(behaviour->markerToJumpTo);
                if (marker != markerClips.end()) {
                    target->SetTime(marker->second);
                    behaviour->clipExecuted = false;
                }
            }
            break;
        case Action::Pause:
            if (target && behaviour->ConditionMet()) {
                target->Pause();
                // Without this mark the clip, still under the playhead after a resume, would pause
                // the director again. It is set only after a real pause, so an unmet condition is
                // checked again each frame.
                behaviour->clipExecuted = true;
            }
            break;
        case Action::Marker:
            break;
        }
    }
}

std::unique_ptr<timeline::MixerBehaviour>
TimeMachineTrack::CreateTrackMixer(timeline::PlayableDirector& director) {
    namespace texts = custom_track_texts;
    std::map<std::string, double> markers;
    for (timeline::TimelineClip& clip : GetClips()) {
        const auto* asset = clip.GetAssetAs<TimeMachineClip>();
        if (!asset)
            continue;
        switch (asset->action) {
        case Action::Marker:
            // try_emplace keeps the existing entry: with "A" at 1.0 and then at 4.0 in clip order,
            // a jump to "A" goes to 1.0.
            markers.try_emplace(asset->markerLabel, clip.GetStart());
            clip.SetDisplayName(texts::kMarkerPrefix + asset->markerLabel);
            break;
        case Action::JumpToTime:
            clip.SetDisplayName(fmt::format("{}{}", texts::kJumpToTimePrefix, asset->timeToJumpTo));
            break;
        case Action::JumpToMarker:
            clip.SetDisplayName(texts::kJumpToMarkerPrefix + asset->markerToJumpTo);
            break;
        case Action::Pause:
            clip.SetDisplayName(texts::kPauseName);
            break;
        }
    }
    return std::make_unique<TimeMachineMixerBehaviour>(director, std::move(markers));
}
