/*
 * Keeps one map from name to shared font, which registration, lookup and removal all reach through
 * Fonts().
 */
#include "Platform/UI/FontRegistry.h"

#include <unordered_map>

namespace ui {
namespace {
// Built on first call, so a registration during another file's static initialization still finds a
// constructed map.
std::unordered_map<std::string, std::shared_ptr<BaseFont>>& Fonts() {
    static std::unordered_map<std::string, std::shared_ptr<BaseFont>> fonts;
    return fonts;
}
} // namespace

void FontRegistry::RegisterFont(std::shared_ptr<BaseFont> font, const std::string& alias) {
    if (!font)
        return;
    // Copied before the move below empties the pointer.
    const std::string name = alias.empty() ? font->GetName() : alias;
    Fonts()[name] = std::move(font);
}

void FontRegistry::UnregisterFont(const BaseFont* font) {
    std::erase_if(Fonts(), [font](const auto& entry) { return entry.second.get() == font; });
}

std::shared_ptr<BaseFont> FontRegistry::GetFont(const std::string& name) {
    auto found = Fonts().find(name);
    return found == Fonts().end() ? nullptr : found->second;
}

void FontRegistry::Clear() {
    Fonts().clear();
}

} // namespace ui
