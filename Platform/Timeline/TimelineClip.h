#pragma once

#include "Platform/Timeline/Playable.h"

#include <memory>
#include <string>

namespace timeline {

class PlayableDirector;

// A clip's asset: its settings, and the behaviour it makes for each graph (with its exposed
// references resolved through the director).
class ClipAsset {
public:
    virtual ~ClipAsset() = default;
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director) const = 0;
};

// A clip on a track. Active while start <= t < start + duration (half-open), so a clip shorter
// than one frame step may fall between two passes and never become active.
class TimelineClip {
public:
    TimelineClip(double start, double duration, std::string displayName, std::shared_ptr<ClipAsset> asset)
        : start(start), duration(duration), displayName(std::move(displayName)), asset(std::move(asset)) {}

    double GetStart() const { return start; }
    double GetDuration() const { return duration; }
    double GetEnd() const { return start + duration; }
    bool IsActiveAt(double t) const { return start <= t && t < GetEnd(); }

    const std::string& GetDisplayName() const { return displayName; }
    void SetDisplayName(std::string value) { displayName = std::move(value); }

    ClipAsset& GetAsset() const { return *asset; }
    template <class T> T* GetAssetAs() const { return dynamic_cast<T*>(asset.get()); }

private:
    double start;
    double duration;
    std::string displayName;
    std::shared_ptr<ClipAsset> asset;
};

} // namespace timeline
