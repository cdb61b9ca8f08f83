#include "tests/e2e/DemoDayStory.h"

#include "tests/support/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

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

nlohmann::json DemoSource(const fs::path& sources, const fs::path& relative) {
    return nlohmann::json::parse(testsupport::ReadFile(sources / "v2" / relative));
}

std::vector<std::string> WorldMapStory(const fs::path& sources) {
    const nlohmann::json map = DemoSource(sources, fs::path("Sources") / "WorldMap" / "DemoMap.json");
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
