#pragma once

namespace lua {
class Environment;
}

// Lua registration of the UI package manager's owner: scripts add and remove the UI packages their
// windows and cut-scenes show.
void BindUIAssetManagerEntity(lua::Environment& environment);
