#pragma once

namespace lua {
class Environment;
}

namespace render {

// Lua registrations of the render value types (copied userdata with fields).
void BindRectInt(lua::Environment& environment);
void BindColor32(lua::Environment& environment);

} // namespace render
