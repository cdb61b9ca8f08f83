#include "tests/e2e/DemoDayStory.h"

#include "tests/support/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace fs = std::filesystem;

namespace {

// What the scripts ask for: the size the camera zooms out to, the cell it focuses on and the size there.
constexpr double kOverviewSize = 50;
constexpr int kFocusX = 12;
constexpr int kFocusZ = 7;
constexpr double kFocusSize = 10;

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

} // namespace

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
