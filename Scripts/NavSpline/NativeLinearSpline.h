#pragma once

#include "Platform/Spline/BezierCurve.h"
#include "Platform/Spline/BezierKnot.h"
#include "Platform/Spline/NativeArray.h"
#include "Platform/Spline/NativeSpline.h"
#include "Platform/Spline/Spline.h"
#include "Platform/Spline/SplinePath.h"

#include <glm/glm.hpp>

#include <cstddef>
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

    std::size_t Count() const { return chords.Count(); }
    bool Closed() const { return chords.Closed(); }
    const spline::BezierKnot& operator[](std::size_t index) const { return chords[index]; }
    const spline::NativeArray<spline::BezierKnot>& Knots() const { return chords.Knots(); }
    const spline::NativeArray<spline::BezierCurve>& Curves() const { return chords.Curves(); }
    const spline::BezierCurve& GetCurve(std::size_t index) const { return chords.GetCurve(index); }
    float GetCurveLength(std::size_t index) const { return chords.GetCurveLength(index); }
    float GetLength() const { return chords.GetLength(); }

    // The curve parameter at curveDistance along curve curveIndex (linear in the distance); 0 for
    // an index outside the curves.
    float GetCurveInterpolation(int curveIndex, float curveDistance) const;
    // The curve that normalised parameter t falls on, by curve lengths, and the parameter on it.
    // t at or beyond 1 gives the last measured curve at 1.
    std::size_t SplineToCurveT(float t, float& curveT) const { return chords.SplineToCurveT(t, curveT); }
    // The up vector at curve index + t from the knots' rotations.
    glm::vec3 GetCurveUpVector(std::size_t index, float t) const;

    void Dispose();

    const spline::BezierKnot* begin() const { return Knots().begin(); }
    const spline::BezierKnot* end() const { return Knots().end(); }

private:
    spline::NativeSpline chords;
    spline::NativeArray<glm::vec3> upVectorTable;
};
