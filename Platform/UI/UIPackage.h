#pragma once

#include "Platform/UI/GObject.h"
#include "Platform/UI/PackageItem.h"
#include "Platform/UI/TextureRegion.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

// A loaded package: its items and the assets the package manager loaded for them. Packages that
// are added are found by name, and objects are created from their components and images.
class UIPackage {
public:
    // Null, with the reason, when the description is not valid.
    static std::shared_ptr<UIPackage> Parse(std::string name, std::string assetNamePrefix,
                                            std::span<const uint8_t> bytes, std::string& error);

    const std::string& GetName() const { return name; }
    const std::string& GetAssetNamePrefix() const { return assetNamePrefix; }
    std::vector<PackageItem>& GetItems() { return items; }
    const std::vector<PackageItem>& GetItems() const { return items; }
    PackageItem* GetItem(const std::string& itemName);
    const PackageItem* GetItem(const std::string& itemName) const;

    // The asset a file item is loaded from: prefix, separator and the file's stem; and the file's
    // extension with its dot (empty without one).
    std::string GetAssetName(const PackageItem& item) const;
    static std::string GetAssetExtension(const PackageItem& item);

    // What an image item shows: its atlas's texture, cut to the item's rect when it has one.
    TextureRegion GetImageRegion(const PackageItem& item) const;

    // A new object from a component or image item; null (and an error logged) otherwise.
    std::shared_ptr<GObject> CreateObject(const std::string& itemName) const;

    // The registry of added packages; adding replaces a package of the same name.
    static void AddPackage(std::shared_ptr<UIPackage> package);
    static void RemovePackage(const std::string& packageName);
    static void RemoveAllPackages();
    static UIPackage* GetByName(const std::string& packageName);
    static std::shared_ptr<GObject> CreateObject(const std::string& packageName, const std::string& itemName);
    static std::shared_ptr<GObject> CreateObjectFromURL(const std::string& url);
    static std::string GetItemURL(const std::string& packageName, const std::string& itemName);
    // The package and item a "ui://Package/Item" reference names; nulls when either is missing.
    static std::pair<UIPackage*, PackageItem*> GetItemByURL(const std::string& url);

private:
    UIPackage(std::string name, std::string assetNamePrefix, std::vector<PackageItem> items);

    std::string name;
    std::string assetNamePrefix;
    std::vector<PackageItem> items;
    std::unordered_map<std::string, size_t> byName;
};

} // namespace ui
