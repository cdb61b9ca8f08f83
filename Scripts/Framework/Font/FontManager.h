#pragma once

#include "Platform/Assets/Handles.h"
#include "Platform/UI/BaseFont.h"

#include <memory>
#include <string>

// A font loaded from the asset system and registered with the UI's font registry.
struct FontInfo {
    std::shared_ptr<ui::BaseFont> font;
    std::shared_ptr<assets::AssetHandle> handle;
};

// Loads fonts for the scripts: the font's name is its asset location and its registered name.
class FontManager {
public:
    // Nothing for an empty name, a loaded one, or one the asset system does not know; an asset that is
    // not a font is given back.
    static void LoadFont(const std::string& fontName);
    // Nothing for a name that was not loaded.
    static void UnloadFont(const std::string& fontName);
};
