/*
 * Exposes loading and unloading of fonts to Lua as two static functions of a class named
 * FontManager.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/Font/FontLua.h"
#include "Scripts/Framework/Font/FontManager.h"

void BindFontManager(lua::Environment& environment) {
    lua::Class<FontManager>(environment.State(), "FontManager")
        .Static("LoadFont", &FontManager::LoadFont)
        .Static("UnloadFont", &FontManager::UnloadFont);
}
