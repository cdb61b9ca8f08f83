/*
 * Exposes the map record and the block tables to Lua. Settings are bound as fields on the members
 * themselves, while the record's lists appear only as counts through getters without a setter.
 * Block layers are reached through a small wrapper with Count and Get, and blocked cells through
 * the flag array's own Get.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/WorldMap/WorldMapData.h"
#include "Scripts/WorldMap/WorldMapLua.h"
#include "Scripts/WorldMap/WorldMapTables.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

namespace texts = world_map_texts;

void BindWorldMapData(lua::Environment& environment) {
    lua_State* L = environment.State();
    // Bound before the class whose mapType field uses the enum.
    lua::Enum<MapType>(L, std::string(texts::kLuaMapType))
        .Value("Wild", MapType::Wild)
        .Value("Mine", MapType::Mine)
        .Value("Arsenal", MapType::Arsenal);
    using D = WorldMapData;
    // The counts are narrowed from size_t to a 32-bit integer. BlockCount follows the parsed
    // table, so it is 0 on a new record until LoadBlocks has filled the list.
    lua::Class<D, engine::Object>(L, std::string(texts::kLuaWorldMapData))
        .Field("mapType", &D::mapType)
        .Field("MapWidth", &D::MapWidth)
        .Field("MapExtension", &D::MapExtension)
        .Field("GridWidth", &D::GridWidth)
        .Field("CameraSizeLimit", &D::CameraSizeLimit)
        .Field("DecorationSortingOrder", &D::DecorationSortingOrder)
        .Field("BlockSortingOrder", &D::BlockSortingOrder)
        .Field("DecorationHideCameraSize", &D::DecorationHideCameraSize)
        .Field("DecorationProbabilityPerGrid", &D::DecorationProbabilityPerGrid)
        .Field("DecorationMaxPerGrid", &D::DecorationMaxPerGrid)
        .Field("DecorationScaleLimit", &D::DecorationScaleLimit)
        .Field("BlockProbabilityPerChunk", &D::BlockProbabilityPerChunk)
        .Property("LayerCount", [](const D& d) { return static_cast<std::int32_t>(d.LayerInfos.size()); })
        .Property("BlockLayerCount",
                  [](const D& d) { return static_cast<std::int32_t>(d.BlockLayerInfos.size()); })
        .Property("BlockCount", [](const D& d) { return static_cast<std::int32_t>(d.Blocks.size()); });
    using F = BlockFlagArray;
    // Only reading is offered: scripts can ask for the width and for single flags.
    lua::Class<F>(L, std::string(texts::kLuaBlockFlagArray))
        .Property("Width", &F::Width)
        .Method("Get", &F::Get);
    lua::Class<BlockLayer>(L, std::string(texts::kLuaBlockLayer)).Field("columns", &BlockLayer::columns);
    // The layers by index from 0, since a list cannot cross the binding; nil past the end.
    using Layers = std::vector<BlockLayer>;
    // The vector type itself is registered as a class, which lets scripts hold the list as an
    // object and index it with Get.
    lua::Class<Layers>(L, std::string(texts::kLuaBlockLayers))
        .Property("Count", [](const Layers& layers) { return static_cast<std::int32_t>(layers.size()); })
        .Method("Get", [](const Layers& layers, std::int32_t index) -> const BlockLayer* {
            // With three layers, 0 to 2 give a layer, and -1 or 3 gives null. The sign is tested
            // first because the cast would turn a negative index into a huge one.
            if (index < 0 || static_cast<size_t>(index) >= layers.size())
                return nullptr;
            // Points into the vector, so it is good only while the list keeps its elements; the
            // manager clears its layers when the map is unloaded.
            return &layers[static_cast<size_t>(index)];
        });
}
