#pragma once

#include <string_view>

namespace uiassets::texts {

// A package description lives at [prefix + separator +] package name + suffix.
inline constexpr std::string_view PackageSeparator = "/";
inline constexpr std::string_view PackageSuffix = "_ui";
// The package helper: which package holds which window and what each package depends on.
inline constexpr std::string_view PackageMappingLocation = "UIPackageMapping";
// Serialized field of the manager component.
inline constexpr std::string_view FieldUnloadImmediately = "unloadUnusedUIPackageImmediately";
inline constexpr bool DefaultUnloadImmediately = true;

inline constexpr std::string_view ErrMapping = "UIAssetManagerEntity: package mapping {} not usable: {}";
inline constexpr std::string_view DetailNotJson = "not a JSON asset";
inline constexpr std::string_view DetailNoPackage = "no default asset package";

// The scripts' face.
inline constexpr std::string_view LuaEntity = "UIAssetManagerEntity";
inline constexpr std::string_view ErrNoManager = "UIAssetManagerEntity: no package manager to add {} to";
inline constexpr std::string_view ErrPackageCallback =
    "UIAssetManagerEntity: the callback for package {} failed: {}";

} // namespace uiassets::texts
