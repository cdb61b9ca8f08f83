#pragma once

#include "Platform/Spline/BezierCurve.h"
#include "Platform/Spline/BezierKnot.h"
#include "Platform/Spline/CurveUtility.h"
#include "Platform/Spline/NativeArray.h"
#include "Platform/Spline/Spline.h"
#include "Platform/Spline/SplinePath.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <optional>
#include <span>

// A read-only spline in native memory whose curves are measured by their chords, so distance
// along a curve maps linearly to its parameter. Routes are baked into it and agents walk it
// without allocating. Its holder disposes it (or lets it go out of scope).
class NativeLinearSpline {
public:
    NativeLinearSpline() = default;
    // Knots and empty curves (ascending indices) of any spline kind, placed by transform.
    NativeLinearSpline(std::span<const spline::BezierKnot> knots, std::span<const int> emptyCurves,
                       bool closed, const glm::mat4& transform, bool cacheUpVectors,
                       spline::Allocator allocator);
    NativeLinearSpline(const spline::Spline& source, const glm::mat4& transform, spline::Allocator allocator);
    NativeLinearSpline(const spline::SplinePath& source, const glm::mat4& transform,
                       spline::Allocator allocator);
    NativeLinearSpline(const spline::Spline& source, spline::Allocator allocator);
    NativeLinearSpline(const spline::SplinePath& source, spline::Allocator allocator);

    NativeLinearSpline(NativeLinearSpline&&) noexcept = default;
    NativeLinearSpline& operator=(NativeLinearSpline&&) noexcept = default;

    std::size_t Count() const { return Knots.Length(); }
    bool Closed() const { return closed; }
    const spline::BezierKnot& operator[](std::size_t index) const { return Knots[index]; }
    const spline::NativeArray<spline::BezierCurve>& Curves() const { return curves; }
    const spline::BezierCurve& GetCurve(std::size_t index) const { return curves[index]; }
    float GetCurveLength(std::size_t index) const;
    float GetLength() const { return length; }

    // The curve parameter at curveDistance along curve curveIndex (linear in the distance).
    float GetCurveInterpolation(int curveIndex, float curveDistance) const;
    // The curve that normalised parameter t falls on, by curve lengths, and the parameter on it.
    // t at or beyond 1 gives the last measured curve at 1.
    std::size_t SplineToCurveT(float t, float& curveT) const;
    // The up vector at curve index + t from the knots' rotations.
    glm::vec3 GetCurveUpVector(std::size_t index, float t) const;

    void Dispose();

    const spline::BezierKnot* begin() const { return Knots.begin(); }
    const spline::BezierKnot* end() const { return Knots.end(); }

    spline::NativeArray<spline::BezierKnot> Knots;

private:
    std::size_t MeasuredCurves() const;

    spline::NativeArray<spline::BezierCurve> curves;
    spline::NativeArray<spline::DistanceToInterpolation> curveLengthTable;
    spline::NativeArray<glm::vec3> upVectorTable;
    bool closed = false;
    float length = 0.0f;
};
