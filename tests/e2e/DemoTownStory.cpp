#include "tests/e2e/DemoDayStory.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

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

const nlohmann::json& Clip(const nlohmann::json& anim, const std::string& name) {
    for (const nlohmann::json& clip : anim.at("clips"))
        if (clip.at("name") == name)
            return clip;
    throw std::out_of_range(name);
}

int FrameCount(const nlohmann::json& clip) {
    return static_cast<int>(std::floor(clip.at("length").get<double>() * clip.at("fps").get<double>()));
}

} // namespace

std::vector<std::string> FigureStory(const fs::path& sources) {
    const nlohmann::json anim = DemoSource(sources, fs::path("Sources") / "Skinning" / "Walker.json");
    const nlohmann::json& wave = Clip(anim, "wave");
    return {
        "figure 1 spawned with the baked animation Walker, playing wave",
        fmt::format("figure 1 (GPU-skinned) waved: clip wave of {} frames ended after {:g} s",
                    FrameCount(wave), wave.at("length").get<double>()),
        fmt::format("figure 1 walks: clip walk loops over {} frames", FrameCount(Clip(anim, "walk"))),
    };
}

std::vector<std::string> TownStory(const fs::path& sources) {
    const nlohmann::json town = DemoSource(sources, fs::path("Templates") / "Town.json");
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
