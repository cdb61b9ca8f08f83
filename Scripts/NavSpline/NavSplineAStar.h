#pragma once

#include "Platform/Spline/SplineContainer.h"
#include "Platform/Spline/SplineKnotIndex.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

// A* routes over the knots of one spline container: neighbouring knots along a spline are
// joined both ways by the curve between them (at its length along the curve), linked knots by
// edges of length 0.
//
// Expansion order: the open set yields the lowest F, and among equal F the node queued last
// (a node whose cost improves is queued anew). The search ends as soon as the goal is first
// reached as a neighbour, not when it would leave the open set, so a route is the first found,
// which is not always the shortest.
class NavSplineAStar {
public:
    struct PathNode;
    struct ConnectedNodeInfo {
        std::uint32_t Node = 0;
        float Distance = 0.0f;
    };
    struct PathNode {
        spline::SplineKnotIndex KnotIndex;
        // In the container's local space.
        glm::vec3 Position{0.0f};
        std::vector<ConnectedNodeInfo> ConnectedNodes;
    };

    // Builds the graph; the splines' later changes are not seen.
    void InitNodes(const spline::SplineContainer& container);
    // The route from endIndex back to startIndex (end first) into pathList; false (and an
    // empty list) when start equals end, either knot is unknown or no route joins them.
    bool FindPath(spline::SplineKnotIndex startIndex, spline::SplineKnotIndex endIndex,
                  std::vector<spline::SplineKnotIndex>& pathList);

    const std::vector<PathNode>& Nodes() const { return nodes; }
    // The node of a knot, or -1.
    std::int64_t NodeOf(spline::SplineKnotIndex index) const;

private:
    struct Search {
        std::uint32_t parent = 0;
        float g = 0.0f;
        float h = 0.0f;
        float f = 0.0f;
        std::uint32_t generation = 0;
        std::uint32_t queued = 0;
        bool closed = false;
    };
    struct Entry {
        float f;
        std::uint32_t order;
        std::uint32_t node;
    };

    void Push(std::uint32_t node);
    Entry Pop();

    std::vector<PathNode> nodes;
    // First node of each spline; the node of (spline, knot) is splineStart[spline] + knot.
    std::vector<std::uint32_t> splineStart;
    std::vector<Search> state;
    std::vector<Entry> open;
    std::uint32_t generation = 0;
    std::uint32_t order = 0;
};
