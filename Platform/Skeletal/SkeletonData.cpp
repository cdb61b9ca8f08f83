/*
 * Builds skeleton data from a parsed JSON document and looks animations up by name. FromJson reads
 * the events first, because each animation key is stored as an index into that list, then the
 * animations. The helpers report bad input by throwing; FromJson adds the entry's position where
 * one is known and turns the exception into a null result with an error text.
 */
#include "Platform/Skeletal/SkeletonData.h"

#include "Platform/Skeletal/SkeletalTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace skeletal {

namespace {

using nlohmann::json;

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const json& ListOf(const json& document, const char* key) {
    // A missing list counts as empty; being static, this array outlives the returned reference.
    static const json empty = json::array();
    auto found = document.find(key);
    if (found == document.end()) {
        return empty;
    }
    if (!found->is_array()) {
        // The message is just the key, such as keys, to which FromJson adds a prefix when the list
        // belongs to an animation.
        throw Malformed(key);
    }
    if (found->size() > SkeletonData::kMaxEntries) {
        throw Malformed(fmt::format(texts::kTooMany, SkeletonData::kMaxEntries));
    }
    return *found;
}

EventData ReadEvent(const json& entry) {
    EventData event;
    event.name = entry.at(texts::kName).get<std::string>();
    // The three values are optional, but one present with an incompatible type throws, as does a
    // missing name above.
    event.intValue = entry.value(texts::kInt, 0);
    event.floatValue = entry.value(texts::kFloat, 0.0f);
    event.stringValue = entry.value(texts::kString, std::string());
    return event;
}

Animation ReadAnimation(const json& entry, const std::vector<EventData>& events) {
    Animation animation;
    animation.name = entry.at(texts::kName).get<std::string>();
    animation.duration = entry.at(texts::kDuration).get<float>();
    if (!std::isfinite(animation.duration) || animation.duration < 0.0f) {
        throw Malformed(texts::kBadDuration);
    }
    for (const json& key : ListOf(entry, texts::kKeys)) {
        EventKey parsed;
        parsed.time = key.at(texts::kTime).get<float>();
        // Both bounds are allowed; the negated form also refuses a NaN time.
        if (!(parsed.time >= 0.0f && parsed.time <= animation.duration)) {
            throw Malformed(texts::kBadKeyTime);
        }
        std::string name = key.at(texts::kEvent).get<std::string>();
        auto found =
            std::find_if(events.begin(), events.end(), [&](const EventData& e) { return e.name == name; });
        if (found == events.end()) {
            throw Malformed(fmt::format(texts::kUnknownEvent, name));
        }
        parsed.event = static_cast<size_t>(found - events.begin());
        animation.keys.push_back(parsed);
    }
    // Keys sharing a time keep their document order: times 0.5 (a), 0.2, 0.5 (b) become 0.2, 0.5
    // (a), 0.5 (b).
    std::stable_sort(animation.keys.begin(), animation.keys.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    return animation;
}

// Compares each entry with those before it, so the cost grows with the square of the list's
// length.
template <class T> void RefuseDuplicates(const std::vector<T>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (entries[i].name == entries[j].name) {
                throw Malformed(fmt::format(texts::kDuplicate, entries[i].name));
            }
        }
    }
}

} // namespace

SkeletonData::SkeletonData(std::string name) : engine::Object(std::move(name)) {}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const json& document, std::string name,
                                                     std::string& error) {
    if (!document.is_object()) {
        error = texts::kNotAnObject;
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>(std::move(name));
    size_t index = 0;
    try {
        for (const json& entry : ListOf(document, texts::kEvents)) {
            try {
                data->events.push_back(ReadEvent(entry));
            } catch (const std::exception& e) {
                throw Malformed(fmt::format(texts::kBadEvent, index, e.what()));
            }
            ++index;
        }
        // Must precede the animations, whose keys find events by name: the first match is then the
        // sole one.
        RefuseDuplicates(data->events);
        index = 0;
        for (const json& entry : ListOf(document, texts::kAnimations)) {
            try {
                data->animations.push_back(ReadAnimation(entry, data->events));
            } catch (const std::exception& e) {
                throw Malformed(fmt::format(texts::kBadAnimation, index, e.what()));
            }
            ++index;
        }
        RefuseDuplicates(data->animations);
    } catch (const std::exception& e) {
        // The partly filled data is dropped with its last shared pointer on this return.
        error = e.what();
        return nullptr;
    }
    return data;
}

const Animation* SkeletonData::FindAnimation(const std::string& animationName) const {
    for (const Animation& animation : animations) {
        if (animation.name == animationName) {
            return &animation;
        }
    }
    return nullptr;
}

} // namespace skeletal
