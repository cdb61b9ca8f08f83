#pragma once

#include "Platform/Render/RendererFeature.h"
#include "Platform/Render/ScriptableRenderer.h"

#include <memory>
#include <string_view>

// Finds a renderer's feature by name. Each renderer's feature list is read once and kept for the
// process, by name (a later feature of one name replaces an earlier one).
class ScriptableRendererExtension {
public:
    // None when the renderer has no feature of that name, or its feature list cannot be read (then
    // and on every later call).
    static std::shared_ptr<render::RendererFeature>
    GetRendererFeature(const std::shared_ptr<render::ScriptableRenderer>& renderer, std::string_view name);
};
