/*
 * Declares the kinds of asset and the conversions to and from their text names; parsing gives none
 * for a name it does not know.
 */
#pragma once

#include <optional>
#include <string_view>

namespace assets {

enum class AssetType {
    Any,
    Text,
    Json,
    Template,
    Texture,
    Sprite,
    AudioClip,
    Font,
    RawFile,
    Material,
    Mesh,
    Shaders,
    SdfFont,
    AnimatorController,
    GPUSkinningAnimation,
    SkeletonData,
    WorldMap,
    Timeline
};

std::string_view AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

} // namespace assets
