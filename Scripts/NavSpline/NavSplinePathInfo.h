#pragma once

#include "Platform/Spline/SplineKnotIndex.h"
#include "Platform/Spline/SplinePath.h"
#include "Scripts/NavSpline/NativeLinearSpline.h"

#include <memory>
#include <vector>

// A route inside one station: its knots, its slices in world space and the chord-measured
// spline baked from them, with t, the walker's normalised position along it. Copies share the
// path and the baked spline, which never change once made: refreshing a station's routes or
// destroying the station makes new ones and leaves the old alive for whoever still walks them.
struct NavSplinePathInfo {
    std::vector<spline::SplineKnotIndex> Knots;
    std::shared_ptr<const spline::SplinePath> Path;
    std::shared_ptr<const NativeLinearSpline> LinearSpline;
    float t = 0.0f;

    // The empty record: there is no route.
    bool IsEmpty() const { return Path == nullptr; }
};
