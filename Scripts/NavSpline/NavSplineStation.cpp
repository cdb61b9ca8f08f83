/*
 * Sets up a station and answers questions about its knots. Awake finds the container, prepares the
 * route search, indexes the special nodes by name and gathers the idle knots; OnEnable then
 * shuffles those. The lookups return an invalid reference or the zero vector when there is nothing
 * to find, so callers have to check the reference before they use it.
 */
#include "Scripts/NavSpline/NavSplineStation.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/NavSpline/NavSplineTexts.h"

#include <unordered_set>
#include <utility>

namespace texts = nav_spline_texts;

namespace {

// Starting capacities only; the scratch vectors still grow for longer routes.
constexpr std::size_t kScratchKnotCapacity = 50;
constexpr std::size_t kScratchSliceCapacity = 10;

} // namespace

NavSplineStation::NavSplineStation() {
    scratchKnots.reserve(kScratchKnotCapacity);
    scratchSlices.reserve(kScratchSliceCapacity);
}

void NavSplineStation::Awake() {
    // Fetched before the rest, since the search nodes and the idle knots are both read from the
    // container.
    container = GetComponent<spline::SplineContainer>();
    if (container)
        aStar.InitNodes(*container);
    else
        Logger::LogError(texts::kNoContainer, GetSceneObject().GetName());
    BuildSpecialNodeMap();
    CollectIdleKnots();
}

void NavSplineStation::OnEnable() {
    ShuffleIdleKnots();
}

void NavSplineStation::OnDestroy() {
    // Walkers that still hold a route keep its baked spline alive; the station lets go of its own.
    pathCache.clear();
    changedPaths.clear();
}

std::string NavSplineStation::ParentName() const {
    const engine::SceneObject* parent = GetTransform().GetParentObject();
    return parent ? parent->GetName() : std::string();
}

void NavSplineStation::BuildSpecialNodeMap() {
    specialNodeMap.clear();
    for (const SpecialNode& node : SpecialNodes) {
        // emplace keeps the first node of a name and refuses later ones, so a duplicate is logged
        // and otherwise ignored. The map holds copies: edits to SpecialNodes show up only after a
        // rebuild.
        if (!specialNodeMap.emplace(node.Name, node).second)
            Logger::LogError(texts::kDuplicateSpecialNode, ParentName(), node.Name);
    }
}

spline::SplineKnotIndex NavSplineStation::GetKnotIndexByName(const std::string& name) const {
    const auto found = specialNodeMap.find(name);
    if (found == specialNodeMap.end()) {
        Logger::LogError(texts::kUnknownSpecialNode, ParentName(), name);
        return spline::SplineKnotIndex::Invalid();
    }
    return found->second.KnotIndex;
}

glm::vec3 NavSplineStation::GetPositionByKnotIndex(spline::SplineKnotIndex knotIndex) const {
    // An invalid reference gives zero without a log entry; one that looks valid but names no knot
    // is logged.
    if (!knotIndex.IsValid())
        return glm::vec3(0.0f);
    const spline::BezierKnot* knot = container ? container->FindKnot(knotIndex) : nullptr;
    if (!knot) {
        Logger::LogError(texts::kBadKnotReference, ParentName(), knotIndex.Spline, knotIndex.Knot);
        return glm::vec3(0.0f);
    }
    // Knot positions are local to the container, so they have to be transformed before use in the
    // world.
    return container->GetTransform().TransformPoint(knot->Position);
}

spline::SplineKnotIndex NavSplineStation::GetRandomIdleKnot() {
    if (IdleKnots.empty())
        return spline::SplineKnotIndex::Invalid();
    // The cursor keeps counting and the remainder picks the entry: with 3 knots, cursor 5 gives
    // index 2. Each knot therefore comes up once before the cycle repeats.
    const spline::SplineKnotIndex knot = IdleKnots[idleCursor % IdleKnots.size()];
    ++idleCursor;
    return knot;
}

void NavSplineStation::CollectIdleKnots() {
    // A list that was filled in beforehand is used as it stands.
    if (!IdleKnots.empty() || !container)
        return;
    std::unordered_set<spline::SplineKnotIndex> special;
    for (const SpecialNode& node : SpecialNodes)
        special.insert(node.KnotIndex);
    std::unordered_set<spline::SplineKnotIndex> covered;
    const auto& splines = container->Splines();
    for (std::size_t s = 0; s < splines.size(); ++s) {
        for (std::size_t k = 0; k < splines[s]->Count(); ++k) {
            const spline::SplineKnotIndex knot(static_cast<std::int32_t>(s), static_cast<std::int32_t>(k));
            if (special.contains(knot) || covered.contains(knot))
                continue;
            IdleKnots.push_back(knot);
            // Linked knots form one junction, so only the first one met is kept: if three are
            // linked, the other two are skipped when the loops reach them.
            if (const auto* links = container->KnotLinks().TryGetKnotLinks(knot))
                covered.insert(links->begin(), links->end());
        }
    }
}

void NavSplineStation::ShuffleIdleKnots() {
    const std::size_t count = IdleKnots.size();
    if (count < 2)
        return;
    // Each place i receives a random pick from the entries not yet settled, from i onward. The
    // last entry needs no draw. j has to stay below count, as it indexes the list.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const std::size_t j =
            static_cast<std::size_t>(engine::Random::Range(static_cast<int>(i), static_cast<int>(count)));
        std::swap(IdleKnots[i], IdleKnots[j]);
    }
}
