#pragma once

#include "Platform/Spline/SplineSlice.h"

#include <cstddef>
#include <vector>

namespace spline {

// Slices walked one after another. The curve from the last knot of a slice to the first knot
// of the next is empty (the path jumps there); the path is open.
class SplinePath {
public:
    SplinePath() = default;
    explicit SplinePath(std::vector<SplineSlice> slices);

    const std::vector<SplineSlice>& Slices() const { return slices; }
    void SetSlices(std::vector<SplineSlice> value);

    std::size_t Count() const { return knotCount; }
    bool Closed() const { return false; }
    BezierKnot GetKnot(std::size_t i) const;
    // Every knot, in path order.
    std::vector<BezierKnot> GetKnots() const;
    // Ascending indices of the empty join curves.
    const std::vector<int>& EmptyCurves() const { return emptyCurves; }

private:
    void Index();

    std::vector<SplineSlice> slices;
    std::vector<std::size_t> sliceStart;
    std::vector<int> emptyCurves;
    std::size_t knotCount = 0;
};

} // namespace spline
