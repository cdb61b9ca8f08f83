/*
 * Builds the package manager with this component as its configuration, then fills it in a separate
 * step: a routine loads the package mapping asset and hands over the parsed result. The component
 * may be destroyed during that wait, so the routine checks for the manager again before using it.
 * A mapping that cannot be used ends in one log line and leaves the manager as it was.
 */
#include "Scripts/Framework/UIAssetManager/UIAssetManagerEntity.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/LogSink.h"
#include "Scripts/Framework/UIAssetManager/BundleUIAssetLoader.h"
#include "Scripts/Framework/UIAssetManager/UIAssetTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

void LogMappingError(std::string_view reason) {
    // The text is parsed at run time, so its placeholders must keep matching the two arguments:
    // location first, then reason.
    engine::LogSink::Write(engine::LogType::Error,
                           fmt::format(fmt::runtime(uiassets::texts::ErrMapping),
                                       uiassets::texts::PackageMappingLocation, reason));
}

} // namespace

UIAssetManagerEntity::UIAssetManagerEntity()
    : packageManager(std::make_unique<ui::UIPackageManager>()),
      unloadUnusedUIPackageImmediately(uiassets::texts::DefaultUnloadImmediately),
      assetLoader(std::make_shared<BundleUIAssetLoader>()) {
    // Runs in the body, once the loader and the unload flag are set, because the manager receives
    // this object as its configuration.
    packageManager->Initialize(this);
}

engine::Routine UIAssetManagerEntity::LoadUIPackageHelper() {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (!package) {
        LogMappingError(uiassets::texts::DetailNoPackage);
        co_return;
    }
    auto handle = package->LoadAssetAsync(std::string(uiassets::texts::PackageMappingLocation),
                                          assets::AssetType::Json);
    co_await handle;
    // The mapping is copied out: releasing the handle may free the asset.
    std::string error;
    std::optional<ui::UIPackageMapping> mapping;
    // An asset of another type gives null here. The handle's own error is preferred, and the
    // not-JSON text fills in when that is empty.
    if (const auto* asset = handle->GetAsset<assets::JsonAsset>())
        mapping = ui::UIPackageMapping::FromJson(asset->Data(), error);
    else
        error =
            handle->LastError().empty() ? std::string(uiassets::texts::DetailNotJson) : handle->LastError();
    handle->Release();
    if (!mapping) {
        LogMappingError(error);
        co_return;
    }
    if (packageManager)
        packageManager->SetPackageHelper(std::move(*mapping));
}

void UIAssetManagerEntity::Deserialize(const nlohmann::json& fields) {
    auto found = fields.find(uiassets::texts::FieldUnloadImmediately);
    // A missing or non-boolean value, such as 1, keeps the current setting, which starts as true.
    if (found != fields.end() && found->is_boolean())
        unloadUnusedUIPackageImmediately = found->get<bool>();
}

void UIAssetManagerEntity::Serialize(nlohmann::json& fields) const {
    fields[std::string(uiassets::texts::FieldUnloadImmediately)] = unloadUnusedUIPackageImmediately;
}

void UIAssetManagerEntity::OnDestroy() {
    if (packageManager)
        packageManager->Dispose();
    // From here GetPackageManager returns null, which the Lua methods test for.
    packageManager.reset();
}
