#pragma once

#include "Platform/Engine/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace skeletal {

// A named key event and its default values.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// One key event on an animation's time line.
struct EventKey {
    float time = 0.0f;
    // Index into the skeleton data's events.
    size_t event = 0;
};

struct Animation {
    std::string name;
    float duration = 0.0f;
    // In time order.
    std::vector<EventKey> keys;
};

// The shared, read-only description of a skeleton's animations and key events (bones and
// attachments are not modelled: nothing here draws). Held by shared ownership by the
// components that play it.
class SkeletonData : public engine::Object {
public:
    static constexpr size_t kMaxEntries = 10000;

    explicit SkeletonData(std::string name = {});

    // Parses a skeleton data document (docs/formats.md). Returns null and sets error on a
    // malformed one.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& document, std::string name,
                                                  std::string& error);

    // Null when there is no animation of that name.
    const Animation* FindAnimation(const std::string& animationName) const;

    std::vector<EventData> events;
    std::vector<Animation> animations;
};

} // namespace skeletal
