#pragma once

#include "Platform/Timeline/Playable.h"
#include "Platform/Timeline/TimelineClip.h"

#include <memory>
#include <string>
#include <vector>

namespace timeline {

// A track: its type name, its clips sorted by start, and the mixer it makes for each graph.
class TrackAsset {
public:
    virtual ~TrackAsset() = default;

    const std::string& GetTypeName() const { return typeName; }
    const std::string& GetName() const { return name; }
    std::vector<TimelineClip>& GetClips() { return clips; }
    const std::vector<TimelineClip>& GetClips() const { return clips; }

    // Called when a graph is built; a track may rename its clips for display here. The default
    // mixing does nothing.
    virtual std::unique_ptr<MixerBehaviour> CreateTrackMixer(PlayableDirector& director) {
        (void)director;
        return std::make_unique<MixerBehaviour>();
    }

private:
    friend class TimelineAsset;
    std::string typeName;
    std::string name;
    std::vector<TimelineClip> clips;
};

} // namespace timeline
