#pragma once

#include "Platform/Engine/Object.h"

#include <cstdint>

namespace tween {

// The key tweens are grouped by for kills and queries. A pointer and an instance id never compare
// equal, even when their numbers match.
class TweenTarget {
public:
    TweenTarget() = default;

    static TweenTarget FromPointer(const void* pointer) {
        return pointer == nullptr ? TweenTarget{}
                                  : TweenTarget(Kind::Pointer, reinterpret_cast<std::uintptr_t>(pointer));
    }
    static TweenTarget FromInstanceId(std::uint32_t instanceId) {
        return TweenTarget(Kind::InstanceId, instanceId);
    }
    // Keyed by the object's instance id, so it stays a valid key after the object is gone.
    static TweenTarget FromObject(const engine::Object& object) {
        return FromInstanceId(object.GetInstanceID());
    }

    bool IsNone() const { return kind == Kind::None; }
    bool operator==(const TweenTarget&) const = default;

private:
    enum class Kind : std::uint8_t { None, Pointer, InstanceId };

    TweenTarget(Kind kind, std::uint64_t value) : kind(kind), value(value) {}

    Kind kind = Kind::None;
    std::uint64_t value = 0;
};

} // namespace tween
