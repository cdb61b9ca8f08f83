#pragma once

#include "Platform/Assets/Handles.h"
#include "Platform/Engine/Object.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace assets {

// Resolves the asset references of template fields ({"asset": location}) through the default package's
// synchronous load. It keeps the handle of every location it resolved, so the object stays loaded while
// the package lives: another holder releasing its own handle to the same asset leaves it alone, and weak
// fields (raw pointers, Refs) stay valid. Destroying the package (or the asset system) unloads it: fields
// that still hold it then see a destroyed object, never freed memory.
class ReferenceResolver {
public:
    // Null (and an error line with the reason) when there is no default package or the load fails.
    std::shared_ptr<engine::Object> Resolve(const std::string& location);
    // Releases every handle kept.
    void Clear();

private:
    std::unordered_map<std::string, std::shared_ptr<AssetHandle>> handles;
};

} // namespace assets
