/*
 * Keeps one shared resource entry per asset guid, with the components that use it. Register finds
 * or creates the entry and adds the component; Unregister removes it and destroys the entry along
 * with its last user. The player list and the culling spheres change together, so one index means
 * the same component in both.
 */
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponentManager.h"

#include <algorithm>

std::shared_ptr<GPUSkinningPlayerResources>
GPUSkinningPlayerComponentManager::Register(const std::shared_ptr<GPUSkinningAnimation>& anim,
                                            GPUSkinningPlayerComponent* player) {
    if (!anim || !player)
        return nullptr;
    anim->ResolveModel();
    auto found = std::find_if(resourcesList.begin(), resourcesList.end(), [&](const auto& resources) {
        return resources->anim && resources->anim->guid == anim->guid;
    });
    std::shared_ptr<GPUSkinningPlayerResources> resources;
    if (found == resourcesList.end()) {
        resources = std::make_shared<GPUSkinningPlayerResources>();
        resourcesList.push_back(resources);
    } else {
        resources = *found;
    }
    // The first asset object with a guid is kept; another object with the same guid shares its
    // entry.
    if (!resources->anim)
        resources->anim = anim;
    resources->InitMaterials();
    // Registering the same component twice adds no second sphere.
    if (std::find(resources->players.begin(), resources->players.end(), player) == resources->players.end()) {
        resources->players.push_back(player);
        resources->AddCullingBounds();
    }
    return resources;
}

void GPUSkinningPlayerComponentManager::Unregister(GPUSkinningPlayerComponent* player) {
    if (!player)
        return;
    for (auto it = resourcesList.begin(); it != resourcesList.end(); ++it) {
        auto& players = (*it)->players;
        auto entry = std::find(players.begin(), players.end(), player);
        if (entry == players.end())
            continue;
        // Taken before the erase, which invalidates entry.
        const auto index = static_cast<std::int32_t>(entry - players.begin());
        players.erase(entry);
        (*it)->RemoveCullingBounds(index);
        if (players.empty()) {
            (*it)->Destroy();
            resourcesList.erase(it);
        }
        return;
    }
}
