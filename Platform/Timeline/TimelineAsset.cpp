/*
 * Turns a JSON document into a timeline, or refuses it as a whole with a readable reason. FromJson
 * walks the tracks, looks up each type in the registry, and has ReadClips build the clips with the
 * entry's factory and field readers. The helpers signal bad input by throwing Refused; outer
 * levels catch it, add the track and clip position, and throw again until FromJson turns it into
 * null and a text. AddTrack then sorts the clips and extends the duration.
 */
#include "Platform/Timeline/TimelineAsset.h"

#include "Platform/Timeline/TimelineTexts.h"
#include "Platform/Timeline/TimelineTypes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace timeline {
namespace {

// A type of its own lets FromJson turn refusals into a reason while unrelated exceptions pass
// through.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key reads as 0, so a clip without a duration is accepted but is never active.
double ReadTime(const nlohmann::json& clip, const char* key) {
    auto value = clip.find(key);
    if (value == clip.end())
        return 0.0;
    if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < 0.0)
        throw Refused(texts::kBadTime);
    return value->get<double>();
}

std::string ReadText(const nlohmann::json& object, const char* key) {
    auto value = object.find(key);
    if (value == object.end())
        return {};
    if (!value->is_string())
        throw Refused(fmt::format(fmt::runtime(texts::kBadField), key, "a text"));
    return value->get<std::string>();
}

std::shared_ptr<ClipAsset> ReadClipAsset(const TimelineTypes::Entry& entry, const nlohmann::json& clip) {
    std::shared_ptr<ClipAsset> asset = entry.makeClip();
    auto fields = clip.find(texts::kFields);
    if (fields == clip.end())
        return asset;
    if (!fields->is_object())
        throw Refused(fmt::format(fmt::runtime(texts::kBadField), texts::kFields, "an object"));
    // Driven by the registered fields, not the document's keys: an unknown key is ignored, and an
    // absent field keeps the value makeClip gave it.
    for (const TimelineTypes::ClipField& field : entry.fields) {
        auto value = fields->find(field.name);
        if (value == fields->end())
            continue;
        try {
            field.read(*asset, *value);
        } catch (const std::runtime_error& error) {
            throw Refused(fmt::format(fmt::runtime(texts::kBadField), field.name, error.what()));
        }
    }
    return asset;
}

std::vector<TimelineClip> ReadClips(const TimelineTypes::Entry& entry, const nlohmann::json& track,
                                    size_t trackIndex) {
    std::vector<TimelineClip> clips;
    auto list = track.find(texts::kClips);
    if (list == track.end())
        return clips;
    if (!list->is_array())
        throw Refused(fmt::format(fmt::runtime(texts::kBadTrack), trackIndex, "clips is a list"));
    // Checked before reserving, so an oversized list is refused before memory is set aside for it.
    if (list->size() > TimelineAsset::kMaxClipsPerTrack)
        throw Refused(
            fmt::format(fmt::runtime(texts::kTooManyClips), trackIndex, TimelineAsset::kMaxClipsPerTrack));
    clips.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& clip = (*list)[i];
        try {
            if (!clip.is_object())
                throw Refused("a clip is an object");
            const double start = ReadTime(clip, texts::kStart);
            const double duration = ReadTime(clip, texts::kDuration);
            // Two finite times can still end past the largest double, which would never be reached.
            if (!std::isfinite(start + duration))
                throw Refused(texts::kBadTime);
            clips.emplace_back(start, duration, ReadText(clip, texts::kName), ReadClipAsset(entry, clip));
        } catch (const Refused& error) {
            // Adds the zero-based position: a negative start in the third clip of the first track
            // reads "track 0, clip 2: start and duration are finite numbers >= 0 with a finite
            // sum".
            throw Refused(fmt::format(fmt::runtime(texts::kBadClip), trackIndex, i, error.what()));
        }
    }
    return clips;
}

} // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const nlohmann::json& document,
                                                       const std::string& name, std::string& why) {
    try {
        if (!document.is_object())
            throw Refused(texts::kNotAnObject);
        auto asset = std::make_shared<TimelineAsset>(name);
        auto tracks = document.find(texts::kTracks);
        if (tracks == document.end())
            return asset;
        if (!tracks->is_array())
            throw Refused(fmt::format(fmt::runtime(texts::kBadField), texts::kTracks, "a list"));
        if (tracks->size() > kMaxTracks)
            throw Refused(fmt::format(fmt::runtime(texts::kTooManyTracks), kMaxTracks));
        size_t clipCount = 0;
        for (size_t i = 0; i < tracks->size(); ++i) {
            const nlohmann::json& track = (*tracks)[i];
            if (!track.is_object())
                throw Refused(fmt::format(fmt::runtime(texts::kBadTrack), i, "a track is an object"));
            std::string type;
            std::string trackName;
            try {
                type = ReadText(track, texts::kType);
                trackName = ReadText(track, texts::kName);
            } catch (const Refused& error) {
                throw Refused(fmt::format(fmt::runtime(texts::kBadTrack), i, error.what()));
            }
            const TimelineTypes::Entry* entry = TimelineTypes::Find(type);
            if (!entry)
                throw Refused(fmt::format(fmt::runtime(texts::kBadTrack), i,
                                          fmt::format(fmt::runtime(texts::kUnknownTrack), type)));
            std::vector<TimelineClip> clips = ReadClips(*entry, track, i);
            clipCount += clips.size();
            // The total is limited apart from the per-track count: four full tracks of 4096 make
            // exactly 16384 and pass, and one more clip is refused.
            if (clipCount > kMaxClips)
                throw Refused(fmt::format(fmt::runtime(texts::kTooManyClipsInAll), kMaxClips));
            asset->AddTrack(entry->makeTrack(), std::move(type), std::move(trackName), std::move(clips));
        }
        return asset;
    } catch (const Refused& error) {
        // The partly filled asset is dropped here, so a caller gets a complete timeline or none;
        // why is written only on refusal.
        why = error.what();
        return nullptr;
    }
}

TrackAsset& TimelineAsset::AddTrack(std::unique_ptr<TrackAsset> track, std::string typeName,
                                    std::string trackName, std::vector<TimelineClip> clips) {
    // The stable sort keeps clips with equal starts in the order given, which is also the order of
    // their notices and mixer inputs.
    std::stable_sort(clips.begin(), clips.end(), [](const TimelineClip& a, const TimelineClip& b) {
        return a.GetStart() < b.GetStart();
    });
    // Every end is compared because the last clip to start need not end last: clips over 0 to 10
    // and 5 to 7 give a duration of 10.
    for (const TimelineClip& clip : clips)
        duration = std::max(duration, clip.GetEnd());
    track->typeName = std::move(typeName);
    track->name = std::move(trackName);
    track->clips = std::move(clips);
    tracks.push_back(std::move(track));
    return *tracks.back();
}

} // namespace timeline
