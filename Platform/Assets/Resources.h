#pragma once

#include "Platform/Assets/AssetType.h"
#include "Platform/Engine/Object.h"

#include <memory>
#include <string>

namespace assets {

// The app's built-in resources: files inside the app, loaded by name (the file name without extension).
class Resources {
public:
    // Defaults to the folder of that name in the app's built-in folder.
    static void SetRoot(std::string folder);
    static std::string GetRoot();
    // None (and an error line) when no file of that name decodes as the kind.
    static std::shared_ptr<engine::Object> Load(const std::string& name, AssetType type);
};

} // namespace assets
