#pragma once

#include "Platform/Spline/BezierCurve.h"
#include "Platform/Spline/BezierKnot.h"
#include "Platform/Spline/CurveUtility.h"
#include "Platform/Spline/NativeArray.h"
#include "Platform/Spline/Spline.h"
#include "Platform/Spline/SplinePath.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace spline {

// A read-only spline baked into native memory with an arc-length table per curve, so distance
// and the normalised parameter convert without allocating. The holder disposes it.
class NativeSpline {
public:
    // Entries of each curve's length table by default; 2 measures each curve by its chord.
    static constexpr std::size_t kCurveTableEntries = CurveUtility::kDefaultTableEntries;

    NativeSpline() = default;
    // Knots (placed by transform); curves listed in emptyCurves (ascending) are empty.
    NativeSpline(std::span<const BezierKnot> knots, std::span<const int> emptyCurves, bool closed,
                 const glm::mat4& transform, Allocator allocator,
                 std::size_t tableEntries = kCurveTableEntries);
    NativeSpline(const Spline& spline, const glm::mat4& transform, Allocator allocator,
                 std::size_t tableEntries = kCurveTableEntries);
    NativeSpline(const SplinePath& path, const glm::mat4& transform, Allocator allocator,
                 std::size_t tableEntries = kCurveTableEntries);

    std::size_t Count() const { return knots.Length(); }
    bool Closed() const { return closed; }
    bool IsCreated() const { return knots.IsCreated(); }
    const BezierKnot& operator[](std::size_t index) const { return knots[index]; }
    const NativeArray<BezierKnot>& Knots() const { return knots; }
    const NativeArray<BezierCurve>& Curves() const { return curves; }
    const BezierCurve& GetCurve(std::size_t index) const { return curves[index]; }
    float GetCurveLength(std::size_t index) const;
    float GetLength() const { return length; }
    // Curves that count towards the length: all of a closed spline, all but the last otherwise.
    std::size_t CurveCount() const;

    // The curve parameter at distance along curve index.
    float GetCurveInterpolation(std::size_t index, float curveDistance) const;
    // The curve that normalised parameter t falls on and the curve parameter there.
    std::size_t SplineToCurveT(float t, float& curveT) const;
    // Normalised parameter of curve index at curve parameter curveT.
    float CurveToSplineT(std::size_t index, float curveT) const;
    float DistanceToSplineT(float distance) const;

    glm::vec3 EvaluatePosition(float t) const;
    glm::vec3 EvaluateTangent(float t) const;

    void Dispose();

private:
    std::span<const DistanceToInterpolation> TableOf(std::size_t index) const;

    NativeArray<BezierKnot> knots;
    NativeArray<BezierCurve> curves;
    NativeArray<DistanceToInterpolation> lengthTable;
    std::size_t entries = kCurveTableEntries;
    bool closed = false;
    float length = 0.0f;
};

} // namespace spline
