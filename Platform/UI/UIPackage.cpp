/*
 * Holds parsed packages and creates UI objects from their items. Parse turns a description into a
 * package, and AddPackage puts it in a registry that the static lookups share. Creation by name or
 * by URL first finds the package and item, then passes both to BuildPackageObject. Atlas textures
 * are not set by the parsing step here but stored in the items later, so an image region depends
 * on when it is asked for.
 */
#include "Platform/UI/UIPackage.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/UI/PackageObjectBuilder.h"
#include "Platform/UI/PackageParser.h"
#include "Platform/UI/UITexts.h"

#include <fmt/format.h>

namespace ui {
namespace {

// The map is built at first use, so a call during static initialization also finds it ready. Its
// shared pointers keep a package alive until it is removed or replaced, and longer if someone else
// holds it.
std::unordered_map<std::string, std::shared_ptr<UIPackage>>& Registry() {
    static std::unordered_map<std::string, std::shared_ptr<UIPackage>> packages;
    return packages;
}

// The format is a runtime value, so the compiler does not check it: a text that asks for more
// arguments than the call passes throws here.
void LogError(std::string_view format, const auto&... args) {
    engine::LogSink::Write(engine::LogType::Error, fmt::format(fmt::runtime(format), args...));
}

} // namespace

UIPackage::UIPackage(std::string name, std::string assetNamePrefix, std::vector<PackageItem> items)
    : name(std::move(name)), assetNamePrefix(std::move(assetNamePrefix)), items(std::move(items)) {
    // The parameter items has been moved from, hence this->items. emplace keeps the first index
    // for a repeated name: items A, B, A map A to 0. The index is not updated later, so reordering
    // or renaming items through GetItems would break lookups.
    for (size_t i = 0; i < this->items.size(); ++i)
        byName.emplace(this->items[i].name, i);
}

std::shared_ptr<UIPackage> UIPackage::Parse(std::string name, std::string assetNamePrefix,
                                            std::span<const uint8_t> bytes, std::string& error) {
    auto items = ParsePackageItems(bytes, error);
    if (!items)
        return nullptr;
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<UIPackage>(
        new UIPackage(std::move(name), std::move(assetNamePrefix), std::move(*items)));
}

// The pointer refers into the items vector, so it lasts as long as the package lives and the
// vector is not resized.
PackageItem* UIPackage::GetItem(const std::string& itemName) {
    auto found = byName.find(itemName);
    return found == byName.end() ? nullptr : &items[found->second];
}

const PackageItem* UIPackage::GetItem(const std::string& itemName) const {
    auto found = byName.find(itemName);
    return found == byName.end() ? nullptr : &items[found->second];
}

std::string UIPackage::GetAssetName(const PackageItem& item) const {
    // The last dot counts: "icons.v2.png" has the stem "icons.v2" and the extension ".png".
    // Without a dot the whole name is the stem.
    const size_t dot = item.file.rfind('.');
    const std::string stem = dot == std::string::npos ? item.file : item.file.substr(0, dot);
    return assetNamePrefix.empty() ? stem : assetNamePrefix + std::string(texts::AssetNameSeparator) + stem;
}

std::string UIPackage::GetAssetExtension(const PackageItem& item) {
    const size_t dot = item.file.rfind('.');
    return dot == std::string::npos ? std::string() : item.file.substr(dot);
}

TextureRegion UIPackage::GetImageRegion(const PackageItem& item) const {
    // The atlas is another item of the same package, found by name. If it is missing or its
    // texture is not there, the region is empty and has the size (0, 0); a later call sees a
    // texture that has arrived since.
    const PackageItem* atlas = GetItem(item.atlas);
    render::Texture* texture = atlas ? atlas->texture.Get() : nullptr;
    if (!texture)
        return TextureRegion();
    const render::RectInt rect =
        item.rect.value_or(render::RectInt{0, 0, texture->GetWidth(), texture->GetHeight()});
    return TextureRegion(texture, rect, item.rotated, item.scale9Grid);
}

std::shared_ptr<GObject> UIPackage::CreateObject(const std::string& itemName) const {
    const PackageItem* item = GetItem(itemName);
    if (!item) {
        LogError(texts::ErrItemMissing, itemName, name);
        return nullptr;
    }
    return BuildPackageObject(*this, *item);
}

void UIPackage::AddPackage(std::shared_ptr<UIPackage> package) {
    // std::move is only a cast, so package is still set when GetName supplies the key. A null
    // package is ignored.
    if (package)
        Registry()[package->GetName()] = std::move(package);
}

void UIPackage::RemovePackage(const std::string& packageName) {
    Registry().erase(packageName);
}

void UIPackage::RemoveAllPackages() {
    Registry().clear();
}

// The pointer is borrowed: removing or replacing the package can end its life.
UIPackage* UIPackage::GetByName(const std::string& packageName) {
    auto found = Registry().find(packageName);
    return found == Registry().end() ? nullptr : found->second.get();
}

std::shared_ptr<GObject> UIPackage::CreateObject(const std::string& packageName,
                                                 const std::string& itemName) {
    const UIPackage* package = GetByName(packageName);
    if (!package) {
        LogError(texts::ErrPackageMissing, packageName);
        return nullptr;
    }
    return package->CreateObject(itemName);
}

std::shared_ptr<GObject> UIPackage::CreateObjectFromURL(const std::string& url) {
    // GetItemByURL returns both pointers or neither, so a test of the item covers the package too.
    const auto [package, item] = GetItemByURL(url);
    if (!item) {
        LogError(texts::ErrBadUrl, url);
        return nullptr;
    }
    return BuildPackageObject(*package, *item);
}

std::string UIPackage::GetItemURL(const std::string& packageName, const std::string& itemName) {
    return std::string(texts::UrlScheme) + packageName + texts::UrlSeparator + itemName;
}

std::pair<UIPackage*, PackageItem*> UIPackage::GetItemByURL(const std::string& url) {
    if (!url.starts_with(texts::UrlScheme))
        return {nullptr, nullptr};
    const std::string rest = url.substr(texts::UrlScheme.size());
    const size_t separator = rest.find(texts::UrlSeparator);
    if (separator == std::string::npos)
        return {nullptr, nullptr};
    UIPackage* package = GetByName(rest.substr(0, separator));
    PackageItem* item = package ? package->GetItem(rest.substr(separator + 1)) : nullptr;
    return {item ? package : nullptr, item};
}

} // namespace ui
