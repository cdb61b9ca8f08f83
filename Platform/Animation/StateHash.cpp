/*
 * Folds a name's bytes, taken as unsigned whether or not char is signed, into a wrapping 32-bit
 * value.
 */
#include "Platform/Animation/StateHash.h"

namespace animation {

int32_t StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

} // namespace animation
