#pragma once

#include "Scripts/GPUSkinning/GPUSkinningPlayerResources.h"

#include <memory>
#include <vector>

// The resources of every asset in use, one per asset guid; lives for the whole process.
class GPUSkinningPlayerComponentManager {
public:
    // The shared resources of anim for the component; none when either is missing.
    std::shared_ptr<GPUSkinningPlayerResources> Register(const std::shared_ptr<GPUSkinningAnimation>& anim,
                                                         GPUSkinningPlayerComponent* player);
    // Drops the component, and the resources with their last component.
    void Unregister(GPUSkinningPlayerComponent* player);

    const std::vector<std::shared_ptr<GPUSkinningPlayerResources>>& GetResourcesList() const {
        return resourcesList;
    }

private:
    std::vector<std::shared_ptr<GPUSkinningPlayerResources>> resourcesList;
};
