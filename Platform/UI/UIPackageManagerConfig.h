#pragma once

#include "Platform/UI/UIAssetLoader.h"

#include <memory>

namespace ui {

// What the package manager asks its owner: the loader for new loads, and whether a package whose
// reference count drops to zero is unloaded at once (else it stays until UnloadUnusedPackages).
class UIPackageManagerConfig {
public:
    virtual ~UIPackageManagerConfig() = default;
    virtual std::shared_ptr<UIAssetLoader> AssetLoader() const = 0;
    virtual bool UnloadUnusedUIPackageImmediately() const = 0;
};

} // namespace ui
