#pragma once

#include <string_view>

// Fixed texts of the content builder's GPU skinning mode.
namespace contentbuilder::skinning_texts {

inline constexpr std::string_view Mode = "gpu-skinning";
inline constexpr std::string_view OptDescription = "--description";
inline constexpr std::string_view OptTexture = "--texture";
inline constexpr std::string_view OptOutput = "--output";
inline constexpr const char* KeyTextureWidth = "textureWidth";
inline constexpr const char* KeyTextureHeight = "textureHeight";
inline constexpr std::string_view Usage =
    "usage: contentbuilder gpu-skinning --description ANIM.json [--texture BONES.bin] --output ANIM.skin";
inline constexpr std::string_view Built =
    "Built baked animation {} with {} bones and {} clips, bone texture {} x {}";

inline constexpr std::string_view ErrRead = "Cannot read {}";
inline constexpr std::string_view ErrTooLarge = "{} is larger than {} bytes";
inline constexpr std::string_view ErrWrite = "Cannot write {}";
inline constexpr std::string_view ErrJson = "{} is not JSON";
inline constexpr std::string_view ErrRefused = "The baked animation is refused: {}";
inline constexpr std::string_view ErrTexels =
    "The bone texture of {} texels cannot hold {} frames of {} bones at 3 texels each";
// Placeholders: the clip's name, its first texel, the texels its frames take, the texture's texels.
inline constexpr std::string_view ErrClipTexels =
    "The frames of the clip {} from texel {} take {} texels, past the bone texture's {}";
// Placeholders: the clip's name, the frame's index, the bone's index.
inline constexpr std::string_view ErrHalfRange =
    "The clip {} has a number in frame {}, bone {} that a half float cannot hold";
// Placeholders: the clip's name, its first texel.
inline constexpr std::string_view ErrClipsOverlap =
    "The frames of the clip {} from texel {} overlap another clip's frames";

} // namespace contentbuilder::skinning_texts
