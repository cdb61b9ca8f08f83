#pragma once

namespace lua {
class Environment;
}

// Lua registration of the log relay.
void BindLoggerHelper(lua::Environment& environment);
