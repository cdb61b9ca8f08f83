#pragma once

#include <cstdint>
#include <string_view>

namespace animation {

// What a layer plays. Hashes are 0 when there is no such state (the next state outside a
// transition). The normalised time grows past 1 with each loop.
struct AnimatorStateInfo {
    int32_t fullPathHash = 0;
    int32_t shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    // True for the state's own name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
};

} // namespace animation
