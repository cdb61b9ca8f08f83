#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/UI/UIPackageManager.h"
#include "Platform/UI/UIPackageManagerConfig.h"

#include <memory>

// Owns the UI package manager for the launcher's object, configures it with a BundleUIAssetLoader and
// feeds it the package mapping.
class UIAssetManagerEntity : public engine::Component, public ui::UIPackageManagerConfig {
public:
    UIAssetManagerEntity();

    std::shared_ptr<ui::UIAssetLoader> AssetLoader() const override { return assetLoader; }
    void SetAssetLoader(std::shared_ptr<ui::UIAssetLoader> loader) { assetLoader = std::move(loader); }
    bool UnloadUnusedUIPackageImmediately() const override { return unloadUnusedUIPackageImmediately; }

    // Null once the component is destroyed.
    ui::UIPackageManager* GetPackageManager() const { return packageManager.get(); }

    // Loads the package mapping and hands it to the package manager; the launcher waits for its end.
    engine::Routine LoadUIPackageHelper();

    void Deserialize(const nlohmann::json& fields) override;
    void Serialize(nlohmann::json& fields) const override;

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<ui::UIPackageManager> packageManager;
    bool unloadUnusedUIPackageImmediately;
    std::shared_ptr<ui::UIAssetLoader> assetLoader;
};
