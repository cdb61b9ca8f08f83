#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Render/Material.h"

#include <cstdint>
#include <memory>

// Holds the shared material at a chosen render queue while enabled, and gives it back its own
// queue when disabled.
class LockRenderQueue : public engine::Component {
public:
    int32_t renderQueue = 3000;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<render::Material> material;
    int savedQueue = 0;
};
