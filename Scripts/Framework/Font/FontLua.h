#pragma once

namespace lua {
class Environment;
}

// Lua registration of the font manager.
void BindFontManager(lua::Environment& environment);
