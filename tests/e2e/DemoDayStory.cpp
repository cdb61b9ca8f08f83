#include "tests/e2e/DemoDayStory.h"

#include "tests/support/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;

namespace {

// What the scripts ask for: the size the camera zooms out to, the cell it focuses on and the size there.
constexpr double kOverviewSize = 50;
constexpr int kFocusX = 12;
constexpr int kFocusZ = 7;
constexpr double kFocusSize = 10;

// The scripts' territories: owner, centre, side, build time; and the cells they ask about.
struct Claim {
    int owner, x, z, size, buildTime;
};
constexpr int kSelfGuild = 7;
constexpr Claim kClaims[] = {{kSelfGuild, 8, 24, 5, 100}, {9, 12, 24, 5, 50}};
constexpr std::pair<int, int> kProbes[] = {{8, 24}, {10, 24}, {28, 5}};
// How far around its own territories a guild may place (the overlay's default).
constexpr int kExtension = 4;

nlohmann::json Source(const fs::path& sources, const char* kind, const char* name) {
    return nlohmann::json::parse(testsupport::ReadFile(sources / "v2" / "Sources" / kind / name));
}

// The first layer whose upper bound lies above the camera size, else the last.
size_t GroundLayer(const nlohmann::json& layers, double size) {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].at("cameraSize").at(1).get<double>() > size)
            return i;
    return layers.size() - 1;
}

// Whether a block's footprint (its catalogue size from its cell) covers the cell.
bool Blocked(const nlohmann::json& map, int x, int z) {
    for (const nlohmann::json& block : map.at("blocks")) {
        for (const nlohmann::json& info : map.at("settings").at("BlockInfos")) {
            if (info.at("id") != block.at(0))
                continue;
            const int bx = block.at(1);
            const int bz = block.at(2);
            if (x >= bx && x < bx + info.at("size").at(0).get<int>() && z >= bz &&
                z < bz + info.at("size").at(1).get<int>())
                return true;
        }
    }
    return false;
}

const nlohmann::json& Clip(const nlohmann::json& anim, const std::string& name) {
    for (const nlohmann::json& clip : anim.at("clips"))
        if (clip.at("name") == name)
            return clip;
    throw std::out_of_range(name);
}

int FrameCount(const nlohmann::json& clip) {
    return static_cast<int>(std::floor(clip.at("length").get<double>() * clip.at("fps").get<double>()));
}

// The town's walkers as the scripts send them: stop on the square and speed; figure 1 is the skinned one.
struct Walker {
    const char* start;
    double speed;
};
constexpr Walker kWalkers[] = {{"Well", 4}, {"Bakery", 2}, {"Inn", 4}};
// How long a door stays open after the last touch, and the depths of a walker's box and the door's box.
constexpr double kDoorCloseDelay = 1;
constexpr double kWalkerDepth = 1;

// A station of the town template: its one spline's knots in world space and its named points.
struct Station {
    std::vector<glm::dvec3> knots;
    std::map<std::string, size_t> points;
};

glm::dvec3 Vec(const nlohmann::json& value) {
    return {value.at(0).get<double>(), value.at(1).get<double>(), value.at(2).get<double>()};
}

const nlohmann::json& Child(const nlohmann::json& town, const std::string& name) {
    for (const nlohmann::json& child : town.at("children"))
        if (child.at("name") == name)
            return child;
    throw std::out_of_range(name);
}

const nlohmann::json& Component(const nlohmann::json& object, const std::string& type) {
    for (const nlohmann::json& component : object.at("components"))
        if (component.at("type") == type)
            return component;
    throw std::out_of_range(type);
}

Station ReadStation(const nlohmann::json& town, const std::string& name) {
    const nlohmann::json& object = Child(town, name);
    const glm::dvec3 origin = object.contains("position") ? Vec(object.at("position")) : glm::dvec3(0);
    Station station;
    for (const nlohmann::json& knot :
         Component(object, "SplineContainer").at("fields").at("splines").at(0).at("knots"))
        station.knots.push_back(origin + Vec(knot.at("position")));
    for (const nlohmann::json& node : Component(object, "NavSplineStation").at("fields").at("SpecialNodes"))
        station.points[node.at("Name")] = node.at("KnotIndex").at(1).get<size_t>();
    return station;
}

// The walk along a station's spline between two named points: the chords of the knots between them.
double Along(const Station& station, const std::string& from, const std::string& to) {
    size_t a = station.points.at(from), b = station.points.at(to);
    if (a > b)
        std::swap(a, b);
    double length = 0;
    for (size_t i = a; i < b; ++i)
        length += glm::distance(station.knots[i], station.knots[i + 1]);
    return length;
}

// A square of side s covers the centre and s / 2 cells (rounded down) on each side.
bool Covers(const Claim& claim, int x, int z) {
    const int half = claim.size / 2;
    return std::abs(x - claim.x) <= half && std::abs(z - claim.z) <= half;
}

// The territory holding a cell: of those covering it, the earliest built; of equal ones, the first claimed.
std::optional<Claim> Holder(int x, int z) {
    std::optional<Claim> holder;
    for (const Claim& claim : kClaims)
        if (Covers(claim, x, z) && (!holder || claim.buildTime < holder->buildTime))
            holder = claim;
    return holder;
}

// Whether the own guild may place a territory on the cell. The cells asked about are held, or lie beyond the
// reach of every own territory; the rules for the ring around own territories are not needed for them.
bool CanPlace(int x, int z) {
    if (const std::optional<Claim> holder = Holder(x, z))
        return holder->owner == kSelfGuild;
    for (const Claim& claim : kClaims) {
        const int reach = claim.size / 2 + kExtension;
        EXPECT_FALSE(claim.owner == kSelfGuild && std::abs(x - claim.x) <= reach &&
                     std::abs(z - claim.z) <= reach)
            << "(" << x << "," << z << ") lies in the ring of an own territory";
    }
    return false;
}

} // namespace

std::vector<std::string> TerritoryStory() {
    std::vector<std::string> story = {"the territory overlay is ready"};
    for (const Claim& claim : kClaims)
        story.push_back(fmt::format("guild {} claims a territory of side {} at ({},{}), built at {}",
                                    claim.owner, claim.size, claim.x, claim.z, claim.buildTime));
    for (const auto& [x, z] : kProbes)
        story.push_back(fmt::format("cell ({},{}) takes a territory of guild {}: {}", x, z, kSelfGuild,
                                    CanPlace(x, z) ? "yes" : "no"));
    return story;
}

std::vector<std::string> TownStory(const fs::path& sources) {
    const nlohmann::json town =
        nlohmann::json::parse(testsupport::ReadFile(sources / "v2" / "Templates" / "Town.json"));
    const Station square = ReadStation(town, "Square");
    const Station market = ReadStation(town, "Market");
    const glm::dvec3 stall = market.knots[market.points.at("Stall")];
    const double doorDepth =
        Component(Child(town, "MarketDoor"), "BoxCollider").at("fields").at("size").at(2);
    std::vector<std::string> story = {"the town's stations: Square (the hub) and Market"};
    struct Event {
        double time;
        std::string line;
    };
    std::vector<Event> events;
    std::vector<std::pair<double, double>>
        doorTouches; // when each walker's box touches the door and leaves it
    for (size_t i = 0; i < std::size(kWalkers); ++i) {
        const Walker& walker = kWalkers[i];
        const int figure = static_cast<int>(i) + 1;
        std::string start = walker.start;
        std::transform(start.begin(), start.end(), start.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        story.push_back(fmt::format("figure {}{} sets off from the {} at {:g} units per second", figure,
                                    figure == 1 ? " (GPU-skinned)" : "", start, walker.speed));
        // From the stop through the hub to its gate into the market, then on through the door to the stall.
        const double toGate = Along(square, walker.start, "MarketGate");
        const double toDoor = toGate + Along(market, "MarketGate", "Door");
        const double toStall = toGate + Along(market, "MarketGate", "Stall");
        // The door opens when the walker's box first touches the door's.
        const double touch = (toDoor - (doorDepth + kWalkerDepth) / 2) / walker.speed;
        doorTouches.emplace_back(touch, touch + (doorDepth + kWalkerDepth) / walker.speed);
        events.push_back({touch, fmt::format("the market door opened for figure {}", figure)});
        events.push_back(
            {toStall / walker.speed,
             fmt::format("figure {} walked through the market door to the stall at ({:g}, {:g}) after "
                         "{:.1f} s",
                         figure, stall.x, stall.z, toStall / walker.speed)});
    }
    // Each walker finds the door closed again: the one before it left more than the close delay earlier.
    std::sort(doorTouches.begin(), doorTouches.end());
    for (size_t i = 1; i < doorTouches.size(); ++i)
        EXPECT_GT(doorTouches[i].first - doorTouches[i - 1].second, kDoorCloseDelay);
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    for (const Event& event : events)
        story.push_back(event.line);
    return story;
}

std::vector<std::string> WorldMapStory(const fs::path& sources) {
    const nlohmann::json map = Source(sources, "WorldMap", "DemoMap.json");
    const nlohmann::json& settings = map.at("settings");
    const int width = settings.at("MapWidth");
    const nlohmann::json& layers = settings.at("LayerInfos");
    return {
        fmt::format("world map DemoMap loaded: {0} x {0} cells, {1} blocks in {2} block layers", width,
                    map.at("blocks").size(), settings.at("BlockLayerInfos").size()),
        fmt::format("the map shows ground layer {}", GroundLayer(layers, kOverviewSize)),
        fmt::format("camera over the map centre ({0:g}, {0:g}), zoomed out to size {1:g}", width / 2.0,
                    kOverviewSize),
        fmt::format("the map shows ground layer {}", GroundLayer(layers, kFocusSize)),
        fmt::format("camera focused on cell ({},{})", kFocusX, kFocusZ),
        fmt::format("cell ({},{}) lies under a block: {}", kFocusX, kFocusZ,
                    Blocked(map, kFocusX, kFocusZ) ? "yes" : "no"),
    };
}

std::vector<std::string> FigureStory(const fs::path& sources) {
    const nlohmann::json anim = Source(sources, "Skinning", "Walker.json");
    const nlohmann::json& wave = Clip(anim, "wave");
    return {
        "figure 1 spawned with the baked animation Walker, playing wave",
        fmt::format("figure 1 (GPU-skinned) waved: clip wave of {} frames ended after {:g} s",
                    FrameCount(wave), wave.at("length").get<double>()),
        fmt::format("figure 1 walks: clip walk loops over {} frames", FrameCount(Clip(anim, "walk"))),
    };
}
