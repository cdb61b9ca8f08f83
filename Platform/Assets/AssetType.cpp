/*
 * Converts between asset types and short text names through one table that both lookups scan from
 * the top, so the two directions cannot disagree.
 */
#include "Platform/Assets/AssetType.h"

#include <array>
#include <utility>

namespace assets {
namespace {

// The row count is part of the type, so a new row needs a larger number. The Any row must stay
// first: AssetTypeName falls back to row 0 for a value without a row.
constexpr std::array<std::pair<AssetType, std::string_view>, 18> Names{{
    {AssetType::Any, "any"},
    {AssetType::Text, "text"},
    {AssetType::Json, "json"},
    {AssetType::Template, "template"},
    {AssetType::Texture, "texture"},
    {AssetType::Sprite, "sprite"},
    {AssetType::AudioClip, "audio"},
    {AssetType::Font, "font"},
    {AssetType::RawFile, "raw"},
    {AssetType::Material, "material"},
    {AssetType::Mesh, "mesh"},
    {AssetType::Shaders, "shaders"},
    {AssetType::SdfFont, "sdffont"},
    {AssetType::AnimatorController, "animatorcontroller"},
    {AssetType::GPUSkinningAnimation, "gpuskinning"},
    {AssetType::SkeletonData, "skeleton"},
    {AssetType::WorldMap, "worldmap"},
    {AssetType::Timeline, "timeline"},
}};

} // namespace

std::string_view AssetTypeName(AssetType type) {
    for (const auto& [value, name] : Names) {
        if (value == type) {
            return name;
        }
    }
    return Names[0].second;
}

// The match is exact: "audio" gives AudioClip, while "Audio" and an empty name give none.
std::optional<AssetType> ParseAssetType(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace assets
