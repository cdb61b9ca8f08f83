#pragma once

namespace lua {
class Environment;
}

// Lua registration of the web view controller.
void BindUIWebController(lua::Environment& environment);
