/*
 * Finds, bakes and redirects routes between a station's knots. FindPath searches once and caches
 * both directions; Bake turns a knot list into slices, and BakeFromPath turns slices into a
 * shareable record. ChangePath redirects a walker in mid-route by extending a cached route so that
 * the walker's position stays the same. The scratch vectors are shared by these calls, so the
 * calls must not overlap.
 */
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/NavSpline/NavSplineStation.h"
#include "Scripts/NavSpline/NavSplineTexts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>

namespace texts = nav_spline_texts;

namespace {

// How one step of a knot list continues a run of knots along a spline.
enum class Step { Break, Forward, Backward };

// Tells whether b directly follows a on the same spline, and which way. On a closed spline of 4
// knots, 3 to 0 is Forward and 0 to 3 is Backward. Neighbours are tested before the wrap, so on a
// closed spline of two knots 1 to 0 counts as Backward.
Step StepOf(spline::SplineKnotIndex a, spline::SplineKnotIndex b, const spline::Spline* owner) {
    // A knot repeated (a turn) is never a step, not even round a loop of one knot.
    if (!owner || !b.IsValid() || a.Spline != b.Spline || a.Knot == b.Knot)
        return Step::Break;
    const std::int32_t last = static_cast<std::int32_t>(owner->Count()) - 1;
    if (b.Knot == a.Knot + 1)
        return Step::Forward;
    if (b.Knot == a.Knot - 1)
        return Step::Backward;
    if (owner->Closed() && a.Knot == last && b.Knot == 0)
        return Step::Forward;
    if (owner->Closed() && a.Knot == 0 && b.Knot == last)
        return Step::Backward;
    return Step::Break;
}

float Fraction(float distance, float length) {
    // A route without length puts the walker at its start instead of dividing by zero.
    return length > 0.0f ? distance / length : 0.0f;
}

std::string KnotListText(const std::vector<spline::SplineKnotIndex>& knots) {
    std::vector<std::string> items;
    for (const auto& knot : knots)
        items.push_back(fmt::format("({}, {})", knot.Spline, knot.Knot));
    return fmt::format("{}", fmt::join(items, " "));
}

} // namespace

std::shared_ptr<const spline::Spline> NavSplineStation::SplineAt(std::int32_t index) const {
    if (!container || index < 0 || static_cast<std::size_t>(index) >= container->Splines().size())
        return nullptr;
    return container->Splines()[static_cast<std::size_t>(index)];
}

// Splits the knots into runs that stay on one spline in one direction and makes each a slice with
// a signed count. Knots (0,2) (0,3) (0,4) (1,0) (1,1) give spline 0 from knot 2 with count 3, then
// spline 1 from knot 0 with count 2. Knots (0,4) (0,3) give start 4 with count -2.
NavSplinePathInfo NavSplineStation::Bake(const std::vector<spline::SplineKnotIndex>& knots) {
    scratchSlices.clear();
    const glm::mat4 matrix = container ? container->GetLocalToWorldMatrix() : glm::mat4(1.0f);
    if (!knots.empty()) {
        spline::SplineKnotIndex runStart = knots[0];
        std::int32_t runLength = 1;
        Step direction = Step::Forward;
        for (std::size_t j = 0; j < knots.size(); ++j) {
            const spline::SplineKnotIndex a = knots[j];
            // After the last knot b is invalid, which StepOf reports as a break, so the final run
            // is closed by the same branch.
            const spline::SplineKnotIndex b =
                j + 1 < knots.size() ? knots[j + 1] : spline::SplineKnotIndex::Invalid();
            const auto owner = SplineAt(a.Spline);
            Step step = StepOf(a, b, owner.get());
            // A run keeps one direction.
            if (step != Step::Break && runLength > 1 && step != direction)
                step = Step::Break;
            if (step == Step::Break) {
                const std::int32_t count = direction == Step::Backward ? -runLength : runLength;
                scratchSlices.emplace_back(SplineAt(runStart.Spline),
                                           spline::SplineRange{runStart.Knot, count}, matrix);
                // The next run opens at b, not at a. A turn therefore has to list its knot twice,
                // as ChangePath does, or the curve back would be lost.
                runStart = b;
                runLength = 1;
                direction = Step::Forward;
                continue;
            }
            // A run takes its direction from its first step; until then Forward is a placeholder
            // that gives a single knot the count 1.
            if (runLength == 1)
                direction = step;
            ++runLength;
        }
    }
    // Passed by value, so the record gets its own slices and the scratch vector keeps its
    // capacity.
    return BakeFromPath(knots, scratchSlices);
}

NavSplinePathInfo NavSplineStation::BakeFromPath(std::vector<spline::SplineKnotIndex> knots,
                                                 std::vector<spline::SplineSlice> slices) const {
    NavSplinePathInfo info;
    auto path = std::make_shared<spline::SplinePath>(std::move(slices));
    // Baked from *path before the pointer is moved into the record on the next line.
    info.LinearSpline = std::make_shared<const NativeLinearSpline>(*path, spline::Allocator::Persistent);
    info.Path = std::move(path);
    info.Knots = std::move(knots);
    info.t = 0.0f;
    return info;
}

NavSplinePathInfo NavSplineStation::FindPath(spline::SplineKnotIndex startIndex,
                                             spline::SplineKnotIndex endIndex) {
    if (!startIndex.IsValid() || !endIndex.IsValid())
        return {};
    if (const auto from = pathCache.find(startIndex); from != pathCache.end()) {
        // The caller gets a copy, so setting t on it leaves the cached record at 0.
        if (const auto to = from->second.find(endIndex); to != from->second.end())
            return to->second;
    }
    // A failed search is not cached; asking again searches and logs again.
    if (!aStar.FindPath(startIndex, endIndex, scratchKnots)) {
        Logger::LogError(texts::kNoRoute, ParentName(), startIndex.Spline, startIndex.Knot, endIndex.Spline,
                         endIndex.Knot);
        return {};
    }
    // The search lists the route from its end; that order is the way back.
    pathCache[endIndex][startIndex] = Bake(scratchKnots);
    std::reverse(scratchKnots.begin(), scratchKnots.end());
    NavSplinePathInfo forward = Bake(scratchKnots);
    pathCache[startIndex][endIndex] = forward;
    return forward;
}

NavSplinePathInfo NavSplineStation::ChangePath(spline::SplineKnotIndex endIndex,
                                               const NavSplinePathInfo& oldPathInfo) {
    const auto& oldKnots = oldPathInfo.Knots;
    // The walker is already heading there, so the record goes back with its t unchanged.
    if (!oldKnots.empty() && oldKnots.back() == endIndex)
        return oldPathInfo;
    float u = 0.0f;
    // Curve c joins knots c and c + 1 of the list, and u is the fraction of it already walked. The
    // walker stands between behind and ahead.
    const std::size_t c =
        oldPathInfo.LinearSpline ? oldPathInfo.LinearSpline->SplineToCurveT(oldPathInfo.t, u) : 0;
    if (!oldPathInfo.LinearSpline || c + 1 >= oldKnots.size()) {
        Logger::LogError(texts::kChangePathBeyondRoute, ParentName(), KnotListText(oldKnots), c,
                         oldPathInfo.t);
        return {};
    }
    const spline::SplineKnotIndex behind = oldKnots[c];
    const spline::SplineKnotIndex ahead = oldKnots[c + 1];
    // A route of another station would bake into knots that are not there.
    for (const spline::SplineKnotIndex knot : {behind, ahead}) {
        if (!container || !container->FindKnot(knot)) {
            Logger::LogError(texts::kChangePathForeignRoute, ParentName(), KnotListText(oldKnots),
                             knot.Spline, knot.Knot);
            return {};
        }
    }
    const float curveLength = oldPathInfo.LinearSpline->GetCurveLength(c);

    NavSplinePathInfo changed;
    if (behind == endIndex) {
        // The target was just passed, so the walker turns round on the current curve.
        changed = Bake({ahead, behind});
    } else {
        NavSplinePathInfo route = FindPath(behind, endIndex);
        if (route.IsEmpty())
            return route;
        // The new route begins with the curve the walker is on, so it can be used directly. With a
        // curve length of 10, u = 0.3 and a route length of 30, t is 3 / 30 = 0.1.
        if (route.Knots.size() > 1 && route.Knots[1] == ahead) {
            route.t = Fraction(curveLength * u, route.LinearSpline->GetLength());
            return route;
        }
        // The route leaves behind by another way, so the walker first goes back to it. behind then
        // appears twice, here and as the route's first knot, which makes Bake break the run at the
        // turn.
        std::vector<spline::SplineKnotIndex> knots{ahead, behind};
        knots.insert(knots.end(), route.Knots.begin(), route.Knots.end());
        changed = Bake(knots);
    }
    // The distance now counts from ahead: with a curve length of 10 and u = 0.3 the walker is 7
    // along. If the whole new route measures 35, t is 0.2.
    changed.t = Fraction(curveLength * (1.0f - u), changed.LinearSpline->GetLength());
    // Records nobody walks any more need no keeping.
    std::erase_if(changedPaths,
                  [](const NavSplinePathInfo& info) { return info.LinearSpline.use_count() <= 1; });
    changedPaths.push_back(changed);
    return changed;
}

// Keeps the knots and slice ranges and replaces only the matrix, so no search is run. Routes made
// by ChangePath are not in the cache and stay as they were baked.
void NavSplineStation::RefreshPaths() {
    const glm::mat4 matrix = container ? container->GetLocalToWorldMatrix() : glm::mat4(1.0f);
    for (auto& [start, routes] : pathCache) {
        for (auto& [end, info] : routes) {
            std::vector<spline::SplineSlice> slices;
            for (const spline::SplineSlice& slice : info.Path->Slices())
                slices.emplace_back(slice.GetSpline(), slice.Range(), matrix);
            // The slices were copied out first, because this assignment replaces the record and
            // lets go of its old path. Walkers holding that path keep it.
            info = BakeFromPath(std::move(info.Knots), std::move(slices));
        }
    }
}
