/*
 * Compares the routes of NavSplineAStar with those of a simple sorted-list search on randomly
 * built spline graphs. Each round fills a container, lets aStar turn it into nodes and gives those
 * same nodes to SortedListSearch. Both then answer the knot pairs in the same sequence, and result
 * and path must match exactly. With many equal estimates the paths agree only if both break ties
 * alike, so a change to the tie rule belongs in both.
 */
#include "Platform/Engine/SceneObject.h"
#include "Scripts/NavSpline/NavSplineAStar.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <random>
#include <unordered_set>
#include <vector>

namespace {

using spline::SplineKnotIndex;
using Nodes = std::vector<NavSplineAStar::PathNode>;

// The plain form of the search: a linked open list kept sorted by F (a node goes before the
// first node whose F is not below its own) and searched linearly, node fields kept between
// searches. The heap-based search must expand in exactly this order.
class SortedListSearch {
public:
    // Holds a reference to the nodes, so they must outlive this object and keep their number,
    // which sizes fields.
    explicit SortedListSearch(const Nodes& nodes) : nodes(nodes), fields(nodes.size()) {}

    // Stops as soon as an expanded node has an edge to end, without weighing other ways in, so
    // path is the first route met and not a proven shortest one. Equal start and end give false
    // with an empty path.
    bool FindPath(std::uint32_t start, std::uint32_t end, std::vector<SplineKnotIndex>& path) {
        path.clear();
        open.clear();
        closed.clear();
        if (start == end)
            return false;
        // Resetting the start is enough: other nodes may hold values of an earlier search, but
        // these are overwritten when a node is first queued. The start's f is not read, as it is
        // alone in the list and closed right after.
        fields[start].parent = -1;
        fields[start].g = 0.0f;
        open.push_back(start);
        while (!open.empty()) {
            const std::uint32_t current = open.front();
            open.pop_front();
            closed.insert(current);
            for (const auto& edge : nodes[current].ConnectedNodes) {
                const std::uint32_t next = edge.Node;
                Fields& n = fields[next];
                if (next == end) {
                    n.parent = current;
                    // Following the parents lists the knots from end back to start, and the
                    // start's parent of -1 ends the walk.
                    for (std::int64_t at = end; at >= 0; at = fields[static_cast<std::size_t>(at)].parent)
                        path.push_back(nodes[static_cast<std::size_t>(at)].KnotIndex);
                    return true;
                }
                if (closed.contains(next))
                    continue;
                const float g = fields[current].g + edge.Distance;
                const auto queued = std::find(open.begin(), open.end(), next);
                if (queued == open.end()) {
                    n.parent = current;
                    n.g = g;
                    n.h = glm::distance(nodes[next].Position, nodes[end].Position);
                    n.f = n.g + n.h;
                    Insert(next);
                } else if (g <= n.g) {
                    // An equal g also gets here: with 5 stored and 5 offered, the parent changes
                    // and the node moves ahead of others with the same f. h stays, as it depends
                    // only on the node and the end.
                    n.parent = current;
                    n.g = g;
                    n.f = g + n.h;
                    // f decides the place in the list, so the node is taken out and put back,
                    // after its new f is stored for Insert to read.
                    open.erase(queued);
                    Insert(next);
                }
            }
        }
        return false;
    }

private:
    struct Fields {
        // Signed and wider than the node index, so that -1 can mean no parent while every 32-bit
        // index still fits.
        std::int64_t parent = -1;
        float f = 0.0f;
        float g = 0.0f;
        float h = 0.0f;
    };

    void Insert(std::uint32_t node) {
        // With f values 1, 2, 2, 3 in the list, a new 2 goes before the first 2, so among equals
        // the newest is expanded first.
        const auto before = std::find_if(
            open.begin(), open.end(), [&](std::uint32_t other) { return fields[other].f >= fields[node].f; });
        open.insert(before, node);
    }

    const Nodes& nodes;
    std::vector<Fields> fields;
    std::list<std::uint32_t> open;
    std::unordered_set<std::uint32_t> closed;
};

using AStarOrderTest = EngineTest;

TEST_F(AStarOrderTest, TheHeapExpandsInTheOrderOfTheSortedOpenList) {
    // Knots on a coarse grid, many at the same point, so equal estimates are common.
    std::mt19937 random(23);
    // Coordinates run from 0 to 3 in x and z, which leaves 16 places for up to 28 knots.
    std::uniform_int_distribution<int> grid(0, 3);
    std::uniform_int_distribution<int> splineCount(1, 4);
    std::uniform_int_distribution<int> knotCount(1, 7);
    std::uniform_int_distribution<int> linkCount(0, 6);
    std::bernoulli_distribution coin(0.3);
    int routes = 0;
    for (int round = 0; round < 40; ++round) {
        engine::SceneObject* object = engine::SceneObject::Create("Roads");
        auto* container = object->AddComponent<spline::SplineContainer>();
        std::vector<SplineKnotIndex> all;
        for (int s = splineCount(random); s > 0; --s) {
            auto road = container->AddSpline();
            road->SetClosed(coin(random));
            for (int k = knotCount(random); k > 0; --k) {
                const glm::vec3 tangent = coin(random) ? glm::vec3(grid(random), 0, 1) : glm::vec3(0);
                road->Add(
                    {glm::vec3(grid(random), 0, grid(random)), -tangent, tangent, glm::quat(1, 0, 0, 0)});
                // Taken right after Add, so the last spline and its last knot are the ones just
                // made.
                all.push_back({static_cast<std::int32_t>(container->Splines().size() - 1),
                               static_cast<std::int32_t>(road->Count() - 1)});
            }
        }
        // There is at least one spline with one knot, so all is not empty and size() - 1 cannot
        // wrap around.
        std::uniform_int_distribution<std::size_t> anyKnot(0, all.size() - 1);
        for (int l = linkCount(random); l > 0; --l)
            container->LinkKnots(all[anyKnot(random)], all[anyKnot(random)]);

        NavSplineAStar aStar;
        aStar.InitNodes(*container);
        SortedListSearch plain(aStar.Nodes());
        std::vector<SplineKnotIndex> found, expected;
        // Every pair, one search after another, so both carry node fields between searches.
        for (const SplineKnotIndex& from : all) {
            // Pairs of a knot with itself are included; both searches have to refuse them and
            // leave an empty path.
            for (const SplineKnotIndex& to : all) {
                const bool ok = aStar.FindPath(from, to, found);
                const bool plainOk = plain.FindPath(static_cast<std::uint32_t>(aStar.NodeOf(from)),
                                                    static_cast<std::uint32_t>(aStar.NodeOf(to)), expected);
                ASSERT_EQ(ok, plainOk) << "round " << round;
                ASSERT_EQ(found, expected) << "round " << round;
                routes += ok ? 1 : 0;
            }
        }
        engine::SceneObject::DestroyImmediate(object);
    }
    // Two failed searches also count as equal, so without a minimum of found routes the comparison
    // could pass on graphs that are hardly joined.
    EXPECT_GT(routes, 1000) << "the graphs are joined enough to compare many routes";
}

} // namespace
