#pragma once

namespace lua {
class Environment;
}

namespace spline {

// Lua registrations of the spline container and the knot reference.
void BindSpline(lua::Environment& environment);

} // namespace spline
