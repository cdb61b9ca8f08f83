#pragma once

namespace lua {
class Environment;
}

// Lua registration of the render images and their manager.
void BindRenderImage(lua::Environment& environment);

// Template registration of the render image and manager components.
void RegisterRenderImageComponentTypes();
