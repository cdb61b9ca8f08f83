/*
 * Turns a JSON package table into two lookups: package to dependencies, and item to the package
 * holding it. FromBytes parses and hands over to FromJson, which gives back a mapping only when
 * the whole table is well formed, so no caller sees a half-filled one.
 */
#include "Platform/UI/UIPackageMapping.h"

#include "Platform/UI/UITexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ui {
namespace {

using json = nlohmann::json;

// A list of names; none when the value is not one.
std::optional<std::vector<std::string>> Names(const json& entry, std::string_view key) {
    auto found = entry.find(key);
    // A missing key counts as an empty list, so a package without dependencies may leave the key
    // out; only a present value of the wrong shape is refused.
    if (found == entry.end())
        return std::vector<std::string>{};
    if (!found->is_array())
        return std::nullopt;
    std::vector<std::string> names;
    for (const json& each : *found) {
        if (!each.is_string())
            return std::nullopt;
        names.push_back(each.get<std::string>());
    }
    return names;
}

} // namespace

std::optional<UIPackageMapping> UIPackageMapping::FromJson(const json& document, std::string& error) {
    auto packages = document.is_object() ? document.find(texts::KeyPackages) : document.end();
    // The object test comes first because for any other value the iterator is only a placeholder.
    if (!document.is_object() || packages == document.end() || !packages->is_object()) {
        error = std::string(texts::DetailNoPackages);
        return std::nullopt;
    }
    UIPackageMapping mapping;
    for (const auto& [packageName, entry] : packages->items()) {
        auto dependencies = entry.is_object() ? Names(entry, texts::KeyDependencies) : std::nullopt;
        auto items = entry.is_object() ? Names(entry, texts::KeyItems) : std::nullopt;
        if (!dependencies || !items) {
            error = fmt::format(fmt::runtime(texts::DetailBadPackage), packageName);
            return std::nullopt;
        }
        for (const auto& item : *items) {
            // emplace refuses a known name, so an item listed under both Bag and Shop, or twice
            // under Bag, rejects the document.
            if (!mapping.itemPackages.emplace(item, packageName).second) {
                error = fmt::format(fmt::runtime(texts::DetailDuplicateItem), item);
                return std::nullopt;
            }
        }
        mapping.dependencies.emplace(packageName, std::move(*dependencies));
    }
    return mapping;
}

std::optional<UIPackageMapping> UIPackageMapping::FromBytes(std::span<const uint8_t> bytes,
                                                            std::string& error) {
    // With exceptions off, malformed JSON yields a discarded value, which is no object and so
    // fails with DetailNoPackages.
    return FromJson(json::parse(bytes.begin(), bytes.end(), nullptr, false), error);
}

const std::vector<std::string>& UIPackageMapping::GetDependencies(const std::string& packageName) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<std::string> none;
    auto found = dependencies.find(packageName);
    return found == dependencies.end() ? none : found->second;
}

std::string UIPackageMapping::FindPackageOfItem(const std::string& itemName) const {
    auto found = itemPackages.find(itemName);
    return found == itemPackages.end() ? std::string() : found->second;
}

} // namespace ui
