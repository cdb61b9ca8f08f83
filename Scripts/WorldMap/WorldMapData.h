#pragma once

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Engine/Object.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

enum class MapType { Wild = 0, Mine = 1, Arsenal = 2 };

struct LayerInfo {
    // x: size at which a blend into this layer completes; y: the layer's upper bound.
    glm::vec2 cameraSize{0.0f};
    glm::vec4 tiling{0.0f};
};

struct DecorationInfo {
    std::int32_t id = 0;
    std::shared_ptr<render::Sprite> sprite;
};

struct Decoration {
    std::int32_t id = 0;
    std::int32_t posIndex = 0;
    float scale = 0.0f;
    float hidePct = 0.0f;
    // The stored percent bytes: packing takes them as they are, since value / 100 * 100 does not
    // always truncate back to the byte.
    std::uint8_t scalePercent = 0;
    std::uint8_t hidePercent = 0;
};

// One parsed cell; its decorations live in the record's flat list of parsed decorations.
struct DecorationGridInfo {
    std::int32_t gridIndex = 0;
    std::span<const Decoration> decorations;
};

struct BlockInfo {
    std::int32_t id = 0;
    std::shared_ptr<render::Sprite> sprite;
    glm::ivec2 size{0};
    glm::ivec2 layerRange{0};
    bool isRemains = false;
    bool isCapital = false;
};

struct BlockLayerInfo {
    std::int32_t chunkSize = 0;
    float cameraSize = 0.0f;
    std::int32_t weight = 0;
};

struct Block {
    std::int32_t id = 0;
    std::int32_t gridIndex = 0;
    std::int32_t layerIndex = 0;
};

struct IntRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// One world map: its size, ground layers, catalogues and the two placement tables.
class WorldMapData : public engine::Object {
public:
    static constexpr int GroundSortingOrder = -200;
    static constexpr int TopMapSortingOrder = -199;
    static constexpr int GroundMaskSortingOrder = -196;
    static constexpr int RuinSortingOrder = -198;
    static constexpr int ResAreaSortingOrder = -9;
    static constexpr int BorderLineSortingOrder = -8;
    static constexpr float ModelOffsetY = 0.02f;
    static constexpr float BorderWidth = 0.2f;
    static constexpr std::int16_t TableVersion = 1;
    // Cell keys are x + z * KeyStride, so no map is wider.
    static constexpr std::int32_t KeyStride = 10000;

    explicit WorldMapData(std::string name = {}) : engine::Object(std::move(name)) {}

    // Parses the tables; an empty asset or another version leaves the list as it was. A missing
    // asset, a truncated table or a negative key throws MapDataError.
    void LoadBlocks();
    void LoadDecorations();

    // The record from its JSON settings; asset references ({"asset": location}) are resolved
    // through the engine. Throws MapDataError on a malformed document.
    static std::shared_ptr<WorldMapData> FromJson(const nlohmann::json& document, const std::string& name);

    MapType mapType = MapType::Wild;
    std::int32_t MapWidth = 1200;
    std::int32_t MapExtension = 0;
    float GridWidth = 1.0f;
    std::shared_ptr<render::Material> GroundMtrl;
    std::shared_ptr<render::Material> GroundMaskMtrl;
    std::shared_ptr<render::Material> TopMapMtrl;
    std::shared_ptr<render::Material> SpriteMtrl;
    std::shared_ptr<render::Material> RuinMtrl;
    std::shared_ptr<render::Material> ResAreaMtrl;
    std::shared_ptr<render::Material> BorderMtrl;
    glm::vec2 CameraSizeLimit{5.0f, 350.0f};
    std::int32_t DecorationSortingOrder = 0;
    std::int32_t BlockSortingOrder = -10;
    std::vector<LayerInfo> LayerInfos;
    std::vector<DecorationInfo> DecorationInfos;
    std::vector<DecorationGridInfo> DecorationGridInfos;
    // The decorations of every parsed cell, in table order; emptied with DecorationGridInfos.
    std::vector<Decoration> ParsedDecorations;
    std::shared_ptr<assets::TextAsset> DecorationsAsset;
    std::int32_t DecorationProbabilityPerGrid = 3;
    std::int32_t DecorationMaxPerGrid = 3;
    glm::vec2 DecorationScaleLimit{0.8f, 1.2f};
    float DecorationHideCameraSize = 15.0f;
    std::vector<BlockInfo> BlockInfos;
    std::vector<BlockLayerInfo> BlockLayerInfos;
    std::vector<Block> Blocks;
    std::shared_ptr<assets::TextAsset> BlocksAsset;
    std::int32_t BlockProbabilityPerChunk = 10;
    std::vector<IntRect> NoBlockAreas;
    std::vector<std::int32_t> GuildResTypeNums;
};
