/*
 * Loads font assets synchronously by name, wraps them in the matching UI font type and registers
 * them with the UI. A table keyed by font name keeps the wrapper together with its asset handle,
 * so the handle is held for as long as the font is registered.
 */
#include "Scripts/Framework/Font/FontManager.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/SdfFont.h"
#include "Platform/UI/FontRegistry.h"

#include <unordered_map>

namespace {

// Built on first use, so it does not depend on the initialisation order of static objects in other
// source files.
std::unordered_map<std::string, FontInfo>& Fonts() {
    static std::unordered_map<std::string, FontInfo> fonts;
    return fonts;
}

// The UI font for an engine font or an SDF font asset; none for any other kind.
std::shared_ptr<ui::BaseFont> WrapFont(const std::string& fontName, engine::Object* asset) {
    if (auto* font = dynamic_cast<assets::FontAsset*>(asset))
        return std::make_shared<ui::DynamicFont>(fontName, font);
    if (auto* font = dynamic_cast<assets::SdfFontAsset*>(asset))
        return std::make_shared<ui::SDFFont>(fontName, font);
    return nullptr;
}

} // namespace

void FontManager::LoadFont(const std::string& fontName) {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (fontName.empty() || Fonts().contains(fontName) || !package || !package->CheckLocationValid(fontName))
        return;
    auto handle = package->LoadAssetSync(fontName);
    auto font = WrapFont(fontName, handle->AssetObject());
    if (!font) {
        handle->Release();
        return;
    }
    ui::FontRegistry::RegisterFont(font);
    Fonts().emplace(fontName, FontInfo{std::move(font), std::move(handle)});
}

void FontManager::UnloadFont(const std::string& fontName) {
    auto found = Fonts().find(fontName);
    if (fontName.empty() || found == Fonts().end())
        return;
    // Unregistered first, while the table entry still keeps the font and its handle.
    ui::FontRegistry::UnregisterFont(found->second.font.get());
    found->second.handle->Release();
    Fonts().erase(found);
}
