#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Timeline/TrackAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace timeline {

// A timeline: tracks in order; its duration is the largest clip end.
class TimelineAsset : public engine::Object {
public:
    static constexpr size_t kMaxTracks = 256;
    static constexpr size_t kMaxClipsPerTrack = 4096;
    static constexpr size_t kMaxClips = 16384;

    explicit TimelineAsset(std::string name) : engine::Object(std::move(name)) {}

    // A document of the registered track and clip types (see docs/formats.md); null, with the
    // reason in why, when it is refused.
    static std::shared_ptr<TimelineAsset> FromJson(const nlohmann::json& document, const std::string& name,
                                                   std::string& why);

    // Appends a track (clips are sorted by start) and returns it.
    TrackAsset& AddTrack(std::unique_ptr<TrackAsset> track, std::string typeName, std::string trackName,
                         std::vector<TimelineClip> clips);

    const std::vector<std::unique_ptr<TrackAsset>>& GetTracks() const { return tracks; }
    double GetDuration() const { return duration; }

private:
    std::vector<std::unique_ptr<TrackAsset>> tracks;
    double duration = 0.0;
};

} // namespace timeline
