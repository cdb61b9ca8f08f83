#pragma once

#include "Platform/UI/PackageItem.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ui {

// Reads a package description (docs/formats.md); none, with the reason, when it is not valid.
std::optional<std::vector<PackageItem>> ParsePackageItems(std::span<const uint8_t> bytes, std::string& error);

} // namespace ui
