#pragma once

#include "Platform/Spline/SplineKnotIndex.h"

#include <unordered_map>
#include <vector>

namespace spline {

// Groups of knots of different splines that stand for one point where roads meet.
class KnotLinkCollection {
public:
    // Puts a and b into one group (merging the groups they were in).
    void Link(SplineKnotIndex a, SplineKnotIndex b);
    // Takes knot out of its group; a group left with one knot is dropped.
    void Unlink(SplineKnotIndex knot);
    void Clear();

    // All knots of the group of knot, itself included; null when knot is linked to none.
    const std::vector<SplineKnotIndex>* TryGetKnotLinks(SplineKnotIndex knot) const;
    const std::vector<std::vector<SplineKnotIndex>>& Groups() const { return groups; }
    // Replaces every group; knots that appear in several groups join them, groups of one drop.
    void SetGroups(const std::vector<std::vector<SplineKnotIndex>>& value);

private:
    void Reindex();

    std::vector<std::vector<SplineKnotIndex>> groups;
    std::unordered_map<SplineKnotIndex, std::size_t> groupOf;
};

} // namespace spline
