/*
 * Keeps groups of linked knots, with each knot in at most one group and each group holding two or
 * more. The groups list owns the knots and groupOf maps a knot to its group's index; Link and
 * Unlink change the list first and then rebuild the map through Reindex.
 */
#include "Platform/Spline/KnotLinkCollection.h"

#include <algorithm>

namespace spline {

void KnotLinkCollection::Link(SplineKnotIndex a, SplineKnotIndex b) {
    if (a == b)
        return;
    const auto ia = groupOf.find(a);
    const auto ib = groupOf.find(b);
    if (ia == groupOf.end() && ib == groupOf.end()) {
        groups.push_back({a, b});
    } else if (ia == groupOf.end()) {
        groups[ib->second].push_back(a);
    } else if (ib == groupOf.end()) {
        groups[ia->second].push_back(b);
    } else if (ia->second != ib->second) {
        // Linking across groups joins them whole: {a, c} and {b, d} become {a, c, b, d}.
        const std::size_t keep = ia->second;
        const std::size_t gone = ib->second;
        auto& moved = groups[gone];
        groups[keep].insert(groups[keep].end(), moved.begin(), moved.end());
        // Later groups move down one index, so groupOf is stale until Reindex.
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(gone));
    }
    Reindex();
}

void KnotLinkCollection::Unlink(SplineKnotIndex knot) {
    const auto found = groupOf.find(knot);
    if (found == groupOf.end())
        return;
    auto& group = groups[found->second];
    group.erase(std::remove(group.begin(), group.end(), knot), group.end());
    if (group.size() < 2)
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(found->second));
    Reindex();
}

void KnotLinkCollection::Clear() {
    groups.clear();
    groupOf.clear();
}

// The returned list includes the knot itself; the pointer holds only until the collection changes.
const std::vector<SplineKnotIndex>* KnotLinkCollection::TryGetKnotLinks(SplineKnotIndex knot) const {
    const auto found = groupOf.find(knot);
    return found == groupOf.end() ? nullptr : &groups[found->second];
}

void KnotLinkCollection::SetGroups(const std::vector<std::vector<SplineKnotIndex>>& value) {
    Clear();
    for (const auto& group : value) {
        // Lists of fewer than two knots add nothing, and lists sharing a knot end up merged.
        for (std::size_t i = 1; i < group.size(); ++i)
            Link(group[0], group[i]);
    }
}

void KnotLinkCollection::Reindex() {
    groupOf.clear();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const SplineKnotIndex& knot : groups[g])
            groupOf[knot] = g;
    }
}

} // namespace spline
