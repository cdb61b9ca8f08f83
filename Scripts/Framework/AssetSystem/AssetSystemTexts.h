#pragma once

#include <string_view>

// Fixed texts of the game's asset-system services.
namespace assetsystem::texts {

// The built-in texture whose raw data holds the bundle key bytes.
inline constexpr std::string_view KeyTextureName = "BundleKey";
inline constexpr std::string_view ErrLoadFromMemory = "Loading a bundle from memory is not supported";
inline constexpr std::string_view ErrKeyTexture = "The bundle key texture {} is missing or too small";

} // namespace assetsystem::texts
