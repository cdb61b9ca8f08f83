#pragma once

namespace spline {

// Registers the spline container for object templates, with its fields.
void RegisterSplineComponents();

} // namespace spline
