#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

// The package helper: which package holds which item (a window, for instance) and which packages a
// package depends on (docs/formats.md).
class UIPackageMapping {
public:
    // None, with the reason, when the document is not a mapping.
    static std::optional<UIPackageMapping> FromJson(const nlohmann::json& document, std::string& error);
    static std::optional<UIPackageMapping> FromBytes(std::span<const uint8_t> bytes, std::string& error);

    // Empty for a package the mapping does not name.
    const std::vector<std::string>& GetDependencies(const std::string& packageName) const;
    // Empty when no package holds the item.
    std::string FindPackageOfItem(const std::string& itemName) const;

private:
    std::unordered_map<std::string, std::vector<std::string>> dependencies;
    std::unordered_map<std::string, std::string> itemPackages;
};

} // namespace ui
