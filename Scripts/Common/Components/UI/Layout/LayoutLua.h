#pragma once

namespace lua {
class Environment;
}

// Lua registration of the keyboard-height watcher.
void BindInputFieldLayout(lua::Environment& environment);

// Template registration of the layout helpers.
void RegisterLayoutComponentTypes();
