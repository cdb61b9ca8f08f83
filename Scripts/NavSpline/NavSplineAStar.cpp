/*
 * Finds a route between knots of a spline container with A*, using curve lengths as costs and
 * straight-line distance to the goal as the estimate. InitNodes must run first, and again after
 * the container changes, because it flattens the knots into one node array with edges. FindPath
 * then works on per-node search state that is reused between calls, with Push and Pop keeping the
 * open heap.
 */
#include "Scripts/NavSpline/NavSplineAStar.h"

#include <algorithm>

namespace {

// Heap order: lowest F on top, and among equal F the entry queued last.
template <class Entry> bool Below(const Entry& a, const Entry& b) {
    // The standard heap keeps the greatest element on top, so the comparison is reversed for F.
    return a.f != b.f ? a.f > b.f : a.order < b.order;
}

} // namespace

void NavSplineAStar::InitNodes(const spline::SplineContainer& container) {
    nodes.clear();
    splineStart.clear();
    const auto& splines = container.Splines();
    for (std::size_t s = 0; s < splines.size(); ++s) {
        // Splines of 3 and 2 knots start at nodes 0 and 3, so knot 1 of the second spline is node
        // 4.
        splineStart.push_back(static_cast<std::uint32_t>(nodes.size()));
        for (std::size_t k = 0; k < splines[s]->Count(); ++k) {
            PathNode node;
            node.KnotIndex = {static_cast<std::int32_t>(s), static_cast<std::int32_t>(k)};
            node.Position = (*splines[s])[k].Position;
            nodes.push_back(std::move(node));
        }
    }
    // Edges need a second pass, since a link may point to a spline whose nodes come later.
    for (std::size_t s = 0; s < splines.size(); ++s) {
        const spline::Spline& source = *splines[s];
        for (std::size_t k = 0; k < source.Count(); ++k) {
            const std::uint32_t self = splineStart[s] + static_cast<std::uint32_t>(k);
            const int next = source.NextIndex(k);
            if (next >= 0) {
                const std::uint32_t other = splineStart[s] + static_cast<std::uint32_t>(next);
                const float distance = source.GetCurveLength(k);
                nodes[self].ConnectedNodes.push_back({other, distance});
                nodes[other].ConnectedNodes.push_back({self, distance});
            }
            const auto* links = container.KnotLinks().TryGetKnotLinks(nodes[self].KnotIndex);
            if (!links)
                continue;
            for (const spline::SplineKnotIndex& linked : *links) {
                const std::int64_t other = NodeOf(linked);
                // Linked knots are joined at no cost, which lets a route change splines; a knot's
                // link to itself is dropped.
                if (other >= 0 && static_cast<std::uint32_t>(other) != self)
                    nodes[self].ConnectedNodes.push_back({static_cast<std::uint32_t>(other), 0.0f});
            }
        }
    }
    state.assign(nodes.size(), Search{});
    generation = 0;
}

std::int64_t NavSplineAStar::NodeOf(spline::SplineKnotIndex index) const {
    if (!index.IsValid() || static_cast<std::size_t>(index.Spline) >= splineStart.size())
        return -1;
    const std::size_t s = static_cast<std::size_t>(index.Spline);
    // The bound stops a knot index from running into the next spline: with 3 and 2 knots, knot 3
    // of the first would otherwise name node 3.
    const std::size_t end = s + 1 < splineStart.size() ? splineStart[s + 1] : nodes.size();
    const std::size_t node = splineStart[s] + static_cast<std::size_t>(index.Knot);
    return node < end ? static_cast<std::int64_t>(node) : -1;
}

void NavSplineAStar::Push(std::uint32_t node) {
    Search& s = state[node];
    // The newest stamp marks the valid heap entry, so requeuing a node needs no search for its
    // older one.
    s.queued = ++order;
    open.push_back({s.f, s.queued, node});
    std::push_heap(open.begin(), open.end(), Below<Entry>);
}

NavSplineAStar::Entry NavSplineAStar::Pop() {
    std::pop_heap(open.begin(), open.end(), Below<Entry>);
    const Entry top = open.back();
    open.pop_back();
    return top;
}

bool NavSplineAStar::FindPath(spline::SplineKnotIndex startIndex, spline::SplineKnotIndex endIndex,
                              std::vector<spline::SplineKnotIndex>& pathList) {
    pathList.clear();
    open.clear();
    const std::int64_t startNode = NodeOf(startIndex);
    const std::int64_t endNode = NodeOf(endIndex);
    // Equal ends count as no path, and the list stays empty.
    if (startIndex == endIndex || startNode < 0 || endNode < 0)
        return false;
    // A new generation makes all earlier search state stale without clearing the array.
    if (++generation == 0) {
        // The stamp wrapped: forget every stale mark once.
        std::fill(state.begin(), state.end(), Search{});
        generation = 1;
    }
    order = 0;
    const std::uint32_t start = static_cast<std::uint32_t>(startNode);
    const std::uint32_t end = static_cast<std::uint32_t>(endNode);
    const glm::vec3 goal = nodes[end].Position;

    Search& first = state[start];
    first = Search{};
    first.parent = start;
    first.generation = generation;
    Push(start);
    while (!open.empty()) {
        const Entry top = Pop();
        Search& current = state[top.node];
        // Entries left behind by a later queuing of the same node are skipped.
        if (current.closed || current.queued != top.order)
            continue;
        current.closed = true;
        for (const ConnectedNodeInfo& edge : nodes[top.node].ConnectedNodes) {
            Search& next = state[edge.Node];
            // The search ends when an expanded node first touches the goal, without comparing
            // other routes: a direct curve of length 10 wins over two edges of 4.
            if (edge.Node == end) {
                next.generation = generation;
                next.parent = top.node;
                // Parents are followed backwards, so the list runs from the end knot to the start
                // knot, both included.
                for (std::uint32_t at = end;; at = state[at].parent) {
                    pathList.push_back(nodes[at].KnotIndex);
                    if (at == start)
                        break;
                }
                open.clear();
                return true;
            }
            const bool seen = next.generation == generation;
            if (seen && next.closed)
                continue;
            const float g = current.g + edge.Distance;
            if (!seen) {
                next = Search{};
                next.generation = generation;
                next.parent = top.node;
                next.g = g;
                next.h = glm::distance(nodes[edge.Node].Position, goal);
                next.f = g + next.h;
                Push(edge.Node);
            } else if (g <= next.g) {
                // An equal cost also replaces the parent, so the later route wins a tie. The
                // estimate depends only on position and is kept.
                next.parent = top.node;
                next.g = g;
                next.f = g + next.h;
                Push(edge.Node);
            }
        }
    }
    return false;
}
