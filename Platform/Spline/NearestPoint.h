#pragma once

#include "Platform/Spline/NativeSpline.h"

#include <glm/glm.hpp>

namespace spline {

// The point of spline nearest to point, with its normalised parameter t; returns the distance.
//
// Sampling: the first pass evaluates S + 1 evenly spaced parameters over [0, 1], with
// S = clamp(ceil(length * resolution), 4, 4096). Every local minimum among those samples is
// refined: each refinement pass samples the window between the neighbours of the best sample
// so far at 4 * resolution + 1 parameters, and the last best sample is projected onto the
// chords beside it. The answer is the best refined point.
// A spline without knots gives the origin and t = 0.
float GetNearestPoint(const NativeSpline& spline, const glm::vec3& point, glm::vec3& nearest, float& t,
                      int resolution = 4, int iterations = 2);

} // namespace spline
