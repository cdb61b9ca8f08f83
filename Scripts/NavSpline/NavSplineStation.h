#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/Spline/SplineKnotIndex.h"
#include "Platform/Spline/SplineSlice.h"
#include "Scripts/NavSpline/NavSplineAStar.h"
#include "Scripts/NavSpline/NavSplinePathInfo.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// A named knot of a station, such as an entrance.
struct SpecialNode {
    std::string Name;
    spline::SplineKnotIndex KnotIndex;
};

// One station of the town's road network: the spline container on the same object, its named
// knots, the idle knots where figures may stand, and the routes found between its knots
// (cached in both directions). Main thread only; the route operations are not reentrant.
class NavSplineStation : public engine::Component {
public:
    NavSplineStation();

    // The knot of the special node name, or the invalid reference (logged).
    spline::SplineKnotIndex GetKnotIndexByName(const std::string& name) const;
    // The knot's world position; (0, 0, 0) for a reference that names no knot.
    glm::vec3 GetPositionByKnotIndex(spline::SplineKnotIndex knotIndex) const;
    // The next idle knot in the shuffled cycle; the invalid reference when there is none.
    spline::SplineKnotIndex GetRandomIdleKnot();

    // The route from startIndex to endIndex, from the cache or searched and cached both ways;
    // the empty record when either reference is invalid or no route joins them.
    NavSplinePathInfo FindPath(spline::SplineKnotIndex startIndex, spline::SplineKnotIndex endIndex);
    // A route to endIndex that continues from where a walker at oldPathInfo.t stands.
    NavSplinePathInfo ChangePath(spline::SplineKnotIndex endIndex, const NavSplinePathInfo& oldPathInfo);
    // Re-bakes every cached route with the container's current placement.
    void RefreshPaths();

    spline::SplineContainer* GetContainer() const { return container.Get(); }
    const std::vector<NavSplinePathInfo>& GetChangedPaths() const { return changedPaths; }

    std::vector<SpecialNode> SpecialNodes;
    std::vector<spline::SplineKnotIndex> IdleKnots;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BuildSpecialNodeMap();
    void CollectIdleKnots();
    void ShuffleIdleKnots();
    // Bakes a knot list, as the route walks it, into a record with t = 0.
    NavSplinePathInfo Bake(const std::vector<spline::SplineKnotIndex>& knots);
    NavSplinePathInfo BakeFromPath(std::vector<spline::SplineKnotIndex> knots,
                                   std::vector<spline::SplineSlice> slices) const;
    std::shared_ptr<const spline::Spline> SplineAt(std::int32_t index) const;
    std::string ParentName() const;

    std::unordered_map<std::string, SpecialNode> specialNodeMap;
    std::uint32_t idleCursor = 0;
    engine::Ref<spline::SplineContainer> container;
    NavSplineAStar aStar;
    std::unordered_map<spline::SplineKnotIndex,
                       std::unordered_map<spline::SplineKnotIndex, NavSplinePathInfo>>
        pathCache;
    std::vector<NavSplinePathInfo> changedPaths;
    std::vector<spline::SplineKnotIndex> scratchKnots;
    std::vector<spline::SplineSlice> scratchSlices;
};
