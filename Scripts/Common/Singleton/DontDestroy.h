#pragma once

#include "Platform/Engine/Component.h"

// Keeps its scene object across scene loads.
class DontDestroy : public engine::Component {
protected:
    void Awake() override;
};
