/*
 * Joins slices into one run of knots; both ways of setting the slices rebuild the lookup data
 * through Index.
 */
#include "Platform/Spline/SplinePath.h"

#include <algorithm>

namespace spline {

SplinePath::SplinePath(std::vector<SplineSlice> value) : slices(std::move(value)) {
    Index();
}

void SplinePath::SetSlices(std::vector<SplineSlice> value) {
    slices = std::move(value);
    Index();
}

BezierKnot SplinePath::GetKnot(std::size_t i) const {
    // Finds the last slice starting at or before i, which also passes over empty slices: with
    // starts 0, 3, 3, knot 3 is knot 0 of slice 2. i must be below Count().
    const auto after = std::upper_bound(sliceStart.begin(), sliceStart.end(), i);
    const std::size_t slice = static_cast<std::size_t>(after - sliceStart.begin()) - 1;
    return slices[slice].GetKnot(i - sliceStart[slice]);
}

std::vector<BezierKnot> SplinePath::GetKnots() const {
    std::vector<BezierKnot> knots;
    knots.reserve(knotCount);
    for (const SplineSlice& slice : slices) {
        for (std::size_t i = 0; i < slice.Count(); ++i)
            knots.push_back(slice.GetKnot(i));
    }
    return knots;
}

void SplinePath::Index() {
    sliceStart.clear();
    emptyCurves.clear();
    knotCount = 0;
    for (const SplineSlice& slice : slices) {
        sliceStart.push_back(knotCount);
        // Slices of 3 and 2 knots make curve 2 the join. Empty slices add none.
        if (slice.Count() > 0 && knotCount > 0)
            emptyCurves.push_back(static_cast<int>(knotCount - 1));
        knotCount += slice.Count();
    }
}

} // namespace spline
