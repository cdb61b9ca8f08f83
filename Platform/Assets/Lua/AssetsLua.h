#pragma once

#include "Platform/Assets/Handles.h"

#include <memory>
#include <string_view>

namespace lua {
class Environment;
}

namespace assets {

// An asset handle as scripts hold it: shared with whatever waits on it (a routine runner), so the
// handle is given back when the last holder lets go, or earlier by Release.
struct ScriptAssetHandle {
    std::shared_ptr<AssetHandle> handle;
};

namespace lua_texts {
inline constexpr std::string_view kAssetHandle = "AssetHandle";
inline constexpr std::string_view kAssetSystem = "AssetSystem";
inline constexpr std::string_view kOperationStatus = "OperationStatus";
inline constexpr std::string_view kObjectTemplate = "ObjectTemplate";
} // namespace lua_texts

// The scripts' face of the asset system: asynchronous loads from the default package and their handles,
// and the object templates they load, which the scripts instantiate.
void BindAssetSystem(lua::Environment& environment);

} // namespace assets
