/*
 * Keeps weakly held transforms under their instance ids, and sweeps out destroyed ones when the
 * set is listed or counted.
 */
#include "Scripts/Common/PoolManager/InstanceSet.h"

namespace pools {

bool InstanceSet::Insert(engine::Transform* instance) {
    // False for null and for an id already present, whose entry stays as it was.
    return instance && entries.emplace(instance->GetInstanceID(), instance).second;
}

bool InstanceSet::Erase(const engine::Transform* instance) {
    return instance && entries.erase(instance->GetInstanceID()) > 0;
}

bool InstanceSet::Contains(const engine::Transform* instance) const {
    if (!instance)
        return false;
    auto found = entries.find(instance->GetInstanceID());
    // A matching id is not enough: the entry must still refer to this very object.
    return found != entries.end() && found->second.Get() == instance;
}

std::vector<engine::Transform*> InstanceSet::Live() {
    std::vector<engine::Transform*> live;
    live.reserve(entries.size());
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (engine::Transform* instance = entry->second.Get()) {
            live.push_back(instance);
            ++entry;
        } else {
            // erase returns the following entry, so the loop must not advance again here.
            entry = entries.erase(entry);
        }
    }
    return live;
}

int InstanceSet::Count() {
    std::erase_if(entries, [](const auto& entry) { return !entry.second; });
    return static_cast<int>(entries.size());
}

} // namespace pools
