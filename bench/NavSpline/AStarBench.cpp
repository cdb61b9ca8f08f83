// A* routes on a station of 2,000 knots against a textbook binary-heap A* (goal test when the
// goal leaves the queue, a fresh cost array per search) over the same graph. The road network
// is a tree, so every pair of knots has one route and both searches must return it; the
// program checks that before timing. Prints the ratio (target: at most 1.2).
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Spline/SplineContainer.h"
#include "Scripts/NavSpline/NavSplineAStar.h"
#include "bench/support/RatioMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>
#include <queue>
#include <random>
#include <vector>

namespace {

// Builds one road graph of 100 + 38 * 50 = 2000 knots, draws 200 random start and end pairs, and
// times two searches over them. The station's search works from the spline container; the textbook
// search works from edge lists and positions copied out of the station's own nodes, so both see
// the same node numbers and distances. All of it sits in one shared Fixture. Build must fill that
// before SameRoutes compares the searches, and the benchmarks then run on the same data.
constexpr int kTrunkKnots = 100;
constexpr int kBranches = 38;
constexpr int kBranchKnots = 50;
constexpr int kQueries = 200;

using spline::SplineKnotIndex;

struct Fixture {
    NavSplineAStar aStar;
    std::vector<std::pair<SplineKnotIndex, SplineKnotIndex>> queries;
    // The same graph, by node number, for the textbook search.
    std::vector<std::vector<std::pair<int, float>>> edges;
    // positions[i] and edges[i] belong to the node at place i in the station's node list; the
    // three must keep the same order.
    std::vector<glm::vec3> positions;
};

// Created on the first call and kept until the program ends, so every caller works on the same
// graph.
Fixture& State() {
    static Fixture fixture;
    return fixture;
}

// Zero tangents make the curve between two knots a straight line, and the quaternion, written w
// first, is no rotation.
spline::BezierKnot At(const glm::vec3& position) {
    return {position, glm::vec3(0), glm::vec3(0), glm::quat(1, 0, 0, 0)};
}

// A trunk road along x with side roads off every other trunk knot, alternating sides, each
// wandering away from the trunk.
void Build() {
    Fixture& fixture = State();
    // A fixed seed, so that repeated runs of the program time the same graph and the same queries.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    engine::SceneObject* object = engine::SceneObject::Create("Station");
    auto* container = object->AddComponent<spline::SplineContainer>();
    auto trunk = container->AddSpline();
    for (int k = 0; k < kTrunkKnots; ++k)
        trunk->Add(At({static_cast<float>(k) * 2.0f, 0, jitter(random)}));
    for (int b = 0; b < kBranches; ++b) {
        // Roots run from trunk knot 10 to 2 * 37 + 10 = 84, inside the trunk's 100 knots. More
        // branches or a shorter trunk must keep the last root below kTrunkKnots.
        const int root = 2 * b + 10;
        const float side = b % 2 == 0 ? 1.0f : -1.0f;
        glm::vec3 point = (*trunk)[static_cast<size_t>(root)].Position;
        auto branch = container->AddSpline();
        for (int k = 0; k < kBranchKnots; ++k) {
            branch->Add(At(point));
            // The z step is between 0.7 and 1.3 away from the trunk, so a side road never turns
            // back, while x drifts by at most 0.6.
            point += glm::vec3(jitter(random) * 2.0f, 0, side * (1.0f + jitter(random)));
        }
        // The trunk was added first and is spline 0, so branch b is spline b + 1. Its knot 0 lies
        // exactly on the root knot, and the link joins the two roads into one graph.
        container->LinkKnots({0, root}, {b + 1, 0});
    }
    // Runs once all splines and links are in place, since the copies below are taken from the
    // nodes it makes.
    fixture.aStar.InitNodes(*container);
    for (const auto& node : fixture.aStar.Nodes()) {
        fixture.positions.push_back(node.Position);
        std::vector<std::pair<int, float>> out;
        for (const auto& edge : node.ConnectedNodes)
            out.push_back({static_cast<int>(edge.Node), edge.Distance});
        fixture.edges.push_back(std::move(out));
    }
    std::uniform_int_distribution<int> pick(0, static_cast<int>(fixture.positions.size()) - 1);
    const auto& nodes = fixture.aStar.Nodes();
    while (static_cast<int>(fixture.queries.size()) < kQueries) {
        const int a = pick(random);
        const int b = pick(random);
        // A pair with equal ends is dropped and drawn again, so the loop still ends with exactly
        // kQueries pairs.
        if (a != b)
            fixture.queries.push_back(
                {nodes[static_cast<size_t>(a)].KnotIndex, nodes[static_cast<size_t>(b)].KnotIndex});
    }
}

// Textbook A*: lowest F first from a binary heap, stale entries skipped, the route read back
// from the parents once the goal is popped.
bool TextbookAStar(int start, int goal, std::vector<int>& route) {
    const Fixture& fixture = State();
    const size_t n = fixture.positions.size();
    // Infinity marks a node not reached yet, so the first cost found for it is accepted.
    std::vector<float> g(n, std::numeric_limits<float>::infinity());
    // -1 means no parent. The start keeps it, which ends the walk back from the goal.
    std::vector<int> parent(n, -1);
    std::vector<char> closed(n, 0);
    using Item = std::pair<float, int>;
    // std::greater puts the smallest estimate on top; equal estimates are ordered by the lower
    // node number.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    const glm::vec3 target = fixture.positions[static_cast<size_t>(goal)];
    g[static_cast<size_t>(start)] = 0;
    open.push({glm::distance(fixture.positions[static_cast<size_t>(start)], target), start});
    route.clear();
    while (!open.empty()) {
        const int current = open.top().second;
        open.pop();
        // A cheaper way to a node pushes a second entry and leaves the old one queued. The cheaper
        // one is popped first and closes the node, so later ones are skipped here.
        if (closed[static_cast<size_t>(current)])
            continue;
        if (current == goal) {
            // The route is written goal first: a path 3, 7, 9 comes out as 9, 7, 3. SameRoutes
            // compares it place by place with the result of FindPath, so reversing it here would
            // break that check.
            for (int at = goal; at != -1; at = parent[static_cast<size_t>(at)])
                route.push_back(at);
            return true;
        }
        closed[static_cast<size_t>(current)] = 1;
        for (const auto& [next, distance] : fixture.edges[static_cast<size_t>(current)]) {
            const float cost = g[static_cast<size_t>(current)] + distance;
            // An equal cost is refused too, so the parent found first stays.
            if (closed[static_cast<size_t>(next)] || cost >= g[static_cast<size_t>(next)])
                continue;
            g[static_cast<size_t>(next)] = cost;
            parent[static_cast<size_t>(next)] = current;
            open.push({cost + glm::distance(fixture.positions[static_cast<size_t>(next)], target), next});
        }
    }
    // The queue ran empty without reaching the goal; route is still empty from the clear above.
    return false;
}

bool SameRoutes() {
    Fixture& fixture = State();
    std::vector<SplineKnotIndex> station;
    std::vector<int> textbook;
    for (const auto& [start, end] : fixture.queries) {
        const bool found = fixture.aStar.FindPath(start, end, station);
        const bool other = TextbookAStar(static_cast<int>(fixture.aStar.NodeOf(start)),
                                         static_cast<int>(fixture.aStar.NodeOf(end)), textbook);
        // Equal lengths are established first, so the loop below can index both routes with one
        // counter.
        if (found != other || station.size() != textbook.size())
            return false;
        for (size_t i = 0; i < station.size(); ++i) {
            if (fixture.aStar.NodeOf(station[i]) != textbook[i])
                return false;
        }
    }
    return true;
}

void BM_StationAStar(benchmark::State& state) {
    Fixture& fixture = State();
    // Declared outside the timed loop so that its storage can be reused between searches.
    std::vector<SplineKnotIndex> route;
    for (auto _ : state) {
        for (const auto& [start, end] : fixture.queries) {
            benchmark::DoNotOptimize(fixture.aStar.FindPath(start, end, route));
            benchmark::DoNotOptimize(route.data());
        }
    }
}

void BM_TextbookAStar(benchmark::State& state) {
    Fixture& fixture = State();
    // The knots are turned into node numbers before timing starts, so the textbook search is not
    // charged for the lookup.
    std::vector<std::pair<int, int>> nodes;
    for (const auto& [start, end] : fixture.queries)
        nodes.push_back(
            {static_cast<int>(fixture.aStar.NodeOf(start)), static_cast<int>(fixture.aStar.NodeOf(end))});
    std::vector<int> route;
    for (auto _ : state) {
        for (const auto& [start, end] : nodes) {
            benchmark::DoNotOptimize(TextbookAStar(start, end, route));
            benchmark::DoNotOptimize(route.data());
        }
    }
}

BENCHMARK(BM_StationAStar);
BENCHMARK(BM_TextbookAStar);

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    engine::World::Reset();
    Build();
    // Stops before any timing, because a ratio between searches that give different answers would
    // mean nothing.
    if (!SameRoutes()) {
        std::fprintf(stderr, "the station's A* and the textbook A* found different routes\n");
        return 1;
    }
    const int status = benchsupport::RunAndPrintRatio(argc, argv, "BM_StationAStar", "BM_TextbookAStar",
                                                      "Station A* / textbook binary-heap A* on " +
                                                          std::to_string(State().positions.size()) + " knots",
                                                      1.2);
    engine::World::Reset();
    return status;
}
