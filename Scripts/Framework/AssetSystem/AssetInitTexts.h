#pragma once

#include <string_view>

// Fixed texts of the asset-system start-up and of the game's query and remote services.
namespace assetsystem::texts {

// Joins a host and a file name, and a resource URL and the platform folder.
inline constexpr std::string_view UrlSeparator = "/";
// Follows the platform folder in a host URL.
inline constexpr std::string_view HostSuffix = "/Bundles";

// Serialized field of the start-up component.
inline constexpr std::string_view FieldPlayMode = "PlayMode";

// Errors and log formats (numbered placeholders).
inline constexpr std::string_view ErrStartupFallback = "The asset system failed to start";
inline constexpr std::string_view ErrStartupCap = "The asset system start-up did not finish within {0} ms";
inline constexpr std::string_view ErrSimulationBuild = "The editor simulation build of {0} failed: {1}";
inline constexpr std::string_view ErrDeliveryFileInfo = "Delivered files are not supported";
inline constexpr std::string_view LogFileCount = "Built-in file list: {0} files";

} // namespace assetsystem::texts
