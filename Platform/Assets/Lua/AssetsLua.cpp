#include "Platform/Assets/Lua/AssetsLua.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"

#include <optional>
#include <string>

namespace assets {

void BindAssetSystem(lua::Environment& environment) {
    lua_State* L = environment.State();
    using S = OperationStatus;
    lua::Enum<S>(L, std::string(lua_texts::kOperationStatus))
        .Value("None", S::None)
        .Value("Processing", S::Processing)
        .Value("Succeed", S::Succeed)
        .Value("Failed", S::Failed);
    using H = ScriptAssetHandle;
    lua::Class<H>(L, std::string(lua_texts::kAssetHandle), lua::Semantics::Value)
        .Property("IsDone", [](const H& self) { return self.handle->IsDone(); })
        .Property("IsValid", [](const H& self) { return self.handle->IsValid(); })
        .Property("Status", [](const H& self) { return self.handle->Status(); })
        .Property("Progress", [](const H& self) { return self.handle->GetProgress(); })
        .Property("LastError", [](const H& self) { return self.handle->LastError(); })
        .Property("Location", [](const H& self) { return self.handle->GetLocation(); })
        // A share, so that scripts can hand the object to native holders that keep it.
        .Property("AssetObject", [](const H& self) { return self.handle->SharedAsset(); })
        .Method("Release", [](const H& self) { self.handle->Release(); });
    // A new object tree from the template, at the scene's root or under a parent with the template's
    // local placement; nil (logged) for a bad document.
    using T = TemplateAsset;
    lua::Class<T, engine::Object>(L, std::string(lua_texts::kObjectTemplate))
        .Method("Instantiate", [](const T& asset) { return engine::Instantiate(asset.Document()); })
        .Method("Instantiate", [](const T& asset, engine::Transform* parent) {
            return engine::Instantiate(asset.Document(), parent ? &parent->GetSceneObject() : nullptr);
        });
    // The default package is looked up at each call: a restart replaces it.
    lua::Class<AssetSystem>(L, std::string(lua_texts::kAssetSystem))
        .Static("LoadAssetAsync", [](const std::string& location) -> std::optional<H> {
            ResourcePackage* package = AssetSystem::GetDefaultPackage();
            if (!package)
                return std::nullopt;
            return H{package->LoadAssetAsync(location)};
        });
}

} // namespace assets
