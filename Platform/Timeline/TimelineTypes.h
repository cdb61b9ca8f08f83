#pragma once

#include "Platform/Engine/FieldValue.h"
#include "Platform/Timeline/ExposedReference.h"
#include "Platform/Timeline/TimelineClip.h"
#include "Platform/Timeline/TrackAsset.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace timeline {

// The track types timeline documents may name, each with the one clip type it holds.
class TimelineTypes {
public:
    struct ClipField {
        std::string name;
        // Throws std::runtime_error on a value of the wrong form.
        std::function<void(ClipAsset&, const nlohmann::json&)> read;
    };
    struct Entry {
        std::function<std::unique_ptr<TrackAsset>()> makeTrack;
        std::function<std::shared_ptr<ClipAsset>()> makeClip;
        std::vector<ClipField> fields;
    };

    // A second registration of a name replaces the first.
    static Entry& Register(const std::string& trackType);
    static const Entry* Find(std::string_view trackType);
};

// Registers a track type and its clip type's fields, one line each:
//   TrackType<LuaEventTrack, LuaEventClip>("LuaEventTrack")
//       .Field("FuncName", &LuaEventClip::FuncName)
//       .Reference("conditional", &TimeMachineClip::conditional);
// A field's C++ type picks its JSON form as for component fields; a reference is its exposed name.
template <class Track, class Clip> class TrackType {
public:
    explicit TrackType(const std::string& trackType) : entry(TimelineTypes::Register(trackType)) {
        entry.makeTrack = [] { return std::make_unique<Track>(); };
        entry.makeClip = [] { return std::make_shared<Clip>(); };
        entry.fields.clear();
    }

    template <class V> TrackType& Field(std::string name, V Clip::*member) {
        entry.fields.push_back({std::move(name), [member](ClipAsset& clip, const nlohmann::json& value) {
                                    static_cast<Clip&>(clip).*member =
                                        engine::FieldValue<V>::Read(value, engine::FieldContext());
                                }});
        return *this;
    }

    template <class T> TrackType& Reference(std::string name, ExposedReference<T> Clip::*member) {
        entry.fields.push_back({std::move(name), [member](ClipAsset& clip, const nlohmann::json& value) {
                                    (static_cast<Clip&>(clip).*member).exposedName =
                                        engine::FieldValue<std::string>::Read(value, engine::FieldContext());
                                }});
        return *this;
    }

private:
    TimelineTypes::Entry& entry;
};

} // namespace timeline
