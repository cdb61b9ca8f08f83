#include "Platform/Engine/Layers.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/Scene/SceneTexts.h"

#include <string>
#include <vector>

namespace lua {
namespace {
// The scripts' handle on the layer table; it has no instances.
struct LayerMask {};
} // namespace

void BindLayerMask(Environment& environment) {
    using engine::Layers;
    Class<LayerMask>(environment.State(), scene_texts::kLayerMask)
        .Static("NameToLayer", [](const std::string& name) { return Layers::NameToLayer(name); })
        .Static("LayerToName", [](int layer) { return Layers::LayerToName(layer); })
        // A list of layer names; unknown names add nothing.
        .Static("GetMask", [](const std::vector<std::string>& names) { return Layers::GetMask(names); });
}

} // namespace lua
