#pragma once

namespace lua {
class Environment;
}

// Lua registration of the video image.
void BindVideoImage(lua::Environment& environment);
