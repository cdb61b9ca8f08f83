#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"

#include <cstdint>
#include <map>
#include <vector>

namespace pools {

// Instances keyed by instance id, so that one destroyed from outside can still be found and
// dropped; enumeration is in creation order and skips (and forgets) the dead.
class InstanceSet {
public:
    bool Insert(engine::Transform* instance);
    bool Erase(const engine::Transform* instance);
    bool Contains(const engine::Transform* instance) const;
    // The live instances; dead entries are dropped on the way.
    std::vector<engine::Transform*> Live();
    int Count();
    void Clear() { entries.clear(); }

private:
    std::map<uint32_t, engine::Ref<engine::Transform>> entries;
};

} // namespace pools
