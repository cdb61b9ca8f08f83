#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the small render components the scripts reach.
void BindParticleQuality(lua::Environment& environment);
