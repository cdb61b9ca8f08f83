#pragma once

#include "Platform/UI/BaseFont.h"

#include <memory>
#include <string>

namespace ui {

// The fonts text can name: each registered under its own name or an alias.
class FontRegistry {
public:
    // An empty alias registers the font under its own name; a font already under that name is replaced.
    static void RegisterFont(std::shared_ptr<BaseFont> font, const std::string& alias = {});
    // Removes every name the font is registered under.
    static void UnregisterFont(const BaseFont* font);
    // Null when no font has that name.
    static std::shared_ptr<BaseFont> GetFont(const std::string& name);
    static void Clear();
};

} // namespace ui
