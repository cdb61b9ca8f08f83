#pragma once

#include <string_view>

namespace contentbuilder::texts {

inline constexpr std::string_view RemoteFolder = "Remote";
inline constexpr std::string_view BuiltinFolder = "StreamingAssets";
inline constexpr std::string_view TempName = "building";
inline constexpr std::string_view ErrKey = "An encoded bundle needs the key texture in {}";
inline constexpr std::string_view ErrRead = "Cannot read {}";
inline constexpr std::string_view ErrWrite = "Cannot write {}";
inline constexpr std::string_view ErrExtension = "The raw file {} has an extension a cache name cannot take";
inline constexpr std::string_view Usage =
    "usage: contentbuilder --source FOLDER --output FOLDER [--resources FOLDER]";
inline constexpr std::string_view OptSource = "--source";
inline constexpr std::string_view OptOutput = "--output";
inline constexpr std::string_view OptResources = "--resources";
inline constexpr std::string_view Built = "Built package {} version {}, file count {}";
inline constexpr std::string_view Failed = "contentbuilder: {}";

} // namespace contentbuilder::texts
