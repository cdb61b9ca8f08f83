#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/RectInt.h"
#include "Platform/Render/Texture.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace ui {

enum class PackageItemType { Atlas, Image, Sound, Skeleton, Component };

// One entry of a package. Atlases, sounds and skeletons name a file, which the package manager loads
// through its asset loader; images are sprites of an atlas; components describe a child tree.
struct PackageItem {
    PackageItemType type = PackageItemType::Component;
    std::string name;
    std::string file;
    std::string atlas;
    std::optional<render::RectInt> rect;
    // Images: stored a quarter turn clockwise in the atlas; the nine-slice grid (y from the top).
    bool rotated = false;
    std::optional<render::RectInt> scale9Grid;
    std::string assetType;
    nlohmann::json description;

    engine::Ref<render::Texture> texture;
    engine::Ref<audio::AudioClip> audioClip;
    engine::Ref<engine::Object> skeleton;
};

} // namespace ui
