#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// `folder` joined with `relative` when `relative` names a file inside it: not absolute, not
// empty, not the folder itself, and no ".." that climbs out. The check is on the text alone.
std::optional<std::filesystem::path> ResolveInsideFolder(const std::filesystem::path& folder,
                                                         std::string_view relative);
