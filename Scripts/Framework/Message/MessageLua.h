#pragma once

namespace lua {
class Environment;
}

// Lua registration of the message-name constants.
void BindMessageName(lua::Environment& environment);
