#pragma once

namespace lua {
class Environment;
}

// Lua registrations of the SDK bridge and the launch funnel.
void BindVornikSDK(lua::Environment& environment);
void BindAnalyticsSDK(lua::Environment& environment);
