#pragma once

#include "Platform/Engine/Component.h"
#include "Scripts/Common/PoolManager/PoolTexts.h"

#include <string>

namespace pools {

// Hands a pre-placed object to the named spawn pool when it starts.
class PreRuntimePoolItem : public engine::Component {
public:
    std::string poolName{texts::kDefaultPoolName};
    std::string templateName{texts::kDefaultPoolName};
    bool despawnOnStart = false;
    bool doNotReparent = false;

protected:
    void Start() override;
};

// Registers the pool components and their fields for templates and scenes.
void RegisterPoolComponents();

} // namespace pools
