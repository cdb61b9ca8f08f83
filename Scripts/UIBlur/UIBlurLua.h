#pragma once

namespace lua {
class Environment;
}

// Lua registration of the blurred window backgrounds.
void BindUIBlurManager(lua::Environment& environment);
