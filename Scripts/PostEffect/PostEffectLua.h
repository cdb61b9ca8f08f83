#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the post-processing effects and the material switcher.
void BindPostProcessingEffectManager(lua::Environment& environment);
void BindMaterialSwitcher(lua::Environment& environment);
