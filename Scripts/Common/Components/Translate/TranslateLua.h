#pragma once

namespace lua {
class Environment;
}

// Lua registration of the translation client.
void BindTranslateFunc(lua::Environment& environment);
