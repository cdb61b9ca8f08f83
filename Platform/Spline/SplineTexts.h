/*
 * Gathers the string constants of the spline component: template keys, phrases describing the
 * value shape a field expects, and the class names given to Lua.
 */
#pragma once

namespace spline::texts {

// Template component names and fields.
inline constexpr const char* kSplineContainerComponent = "SplineContainer";
inline constexpr const char* kSplines = "splines";
inline constexpr const char* kKnotLinks = "knotLinks";
inline constexpr const char* kKnots = "knots";
inline constexpr const char* kClosed = "closed";
inline constexpr const char* kPosition = "position";
inline constexpr const char* kTangentIn = "tangentIn";
inline constexpr const char* kTangentOut = "tangentOut";
inline constexpr const char* kRotation = "rotation";
// This phrase and the two after it are wording for messages, not keys to look up, so they can be
// reworded without changing the document format.
inline constexpr const char* kExpectedKnot = "an object of knot fields";
inline constexpr const char* kExpectedSpline = "an object with knots and closed";
inline constexpr const char* kExpectedKnotIndex = "2 integers (spline, knot)";

// Lua face.
inline constexpr const char* kSplineContainerClass = "SplineContainer";
inline constexpr const char* kKnotIndexClass = "SplineKnotIndex";

} // namespace spline::texts
