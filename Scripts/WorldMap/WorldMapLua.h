#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the world map classes.
void BindWorldMapData(lua::Environment& environment);
void BindWorldMapManager(lua::Environment& environment);
void BindWorldMapUtil(lua::Environment& environment);
void BindTerritoryManager(lua::Environment& environment);
void BindMarchLine(lua::Environment& environment);
