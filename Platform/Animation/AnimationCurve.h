#pragma once

#include <vector>

namespace animation {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve of cubic Hermite segments between keys sorted by time; outside the key range it holds
// the first or last key's value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& GetKeys() const { return keys; }
    // Keeps the keys sorted; returns the index the key landed at.
    int AddKey(const Keyframe& key);

private:
    std::vector<Keyframe> keys;
};

} // namespace animation
