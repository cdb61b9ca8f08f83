#include "Scripts/WorldMap/MapTableReader.h"
#include "Scripts/WorldMap/WorldMapData.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

#include "Platform/Engine/AssetReferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace texts = world_map_texts;
using nlohmann::json;

namespace {

[[noreturn]] void Fail(std::string_view key, const std::string& why) {
    throw MapDataError(fmt::format(fmt::runtime(texts::kBadSetting), key, why));
}

template <class T> void Read(const json& object, std::string_view key, T& out) {
    const auto found = object.find(key);
    if (found == object.end())
        return;
    try {
        found->get_to(out);
    } catch (const json::exception& error) {
        Fail(key, error.what());
    }
}

void Read(const json& object, std::string_view key, glm::vec2& out) {
    std::array<float, 2> v{out.x, out.y};
    Read(object, key, v);
    out = {v[0], v[1]};
}

void Read(const json& object, std::string_view key, glm::ivec2& out) {
    std::array<std::int32_t, 2> v{out.x, out.y};
    Read(object, key, v);
    out = {v[0], v[1]};
}

void Read(const json& object, std::string_view key, glm::vec4& out) {
    std::array<float, 4> v{out.x, out.y, out.z, out.w};
    Read(object, key, v);
    out = {v[0], v[1], v[2], v[3]};
}

// An asset reference {"asset": location}; a missing or null field leaves none.
template <class T> void Read(const json& object, std::string_view key, std::shared_ptr<T>& out) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return;
    const auto location = found->is_object() ? found->find(texts::kAssetKey) : found->end();
    if (location == found->end() || !location->is_string())
        Fail(key, std::string(texts::kNotAReference));
    out = std::dynamic_pointer_cast<T>(
        engine::AssetReferences::Resolve(location->get<std::string>(), typeid(T)));
    if (!out)
        Fail(key, location->get<std::string>());
}

template <class T, class Each>
void ReadArray(const json& object, std::string_view key, std::vector<T>& out, Each each) {
    const auto found = object.find(key);
    if (found == object.end())
        return;
    if (!found->is_array())
        Fail(key, std::string(texts::kNotAnArray));
    out.clear();
    out.reserve(found->size());
    for (const json& item : *found) {
        if (!item.is_object())
            Fail(key, std::string(texts::kNotAnObject));
        each(item, out.emplace_back());
    }
}

} // namespace

std::shared_ptr<WorldMapData> WorldMapData::FromJson(const json& document, const std::string& name) {
    if (!document.is_object())
        Fail(name, std::string(texts::kNotAnObject));
    auto data = std::make_shared<WorldMapData>(name);
    std::int32_t mapType = static_cast<std::int32_t>(data->mapType);
    Read(document, "mapType", mapType);
    if (mapType < 0 || mapType > static_cast<std::int32_t>(MapType::Arsenal))
        Fail("mapType", std::to_string(mapType));
    data->mapType = static_cast<MapType>(mapType);
    Read(document, "MapWidth", data->MapWidth);
    if (data->MapWidth < 1 || data->MapWidth > KeyStride)
        Fail("MapWidth", std::to_string(data->MapWidth));
    Read(document, "MapExtension", data->MapExtension);
    Read(document, "GridWidth", data->GridWidth);
    Read(document, "GroundMtrl", data->GroundMtrl);
    Read(document, "GroundMaskMtrl", data->GroundMaskMtrl);
    Read(document, "TopMapMtrl", data->TopMapMtrl);
    Read(document, "SpriteMtrl", data->SpriteMtrl);
    Read(document, "RuinMtrl", data->RuinMtrl);
    Read(document, "ResAreaMtrl", data->ResAreaMtrl);
    Read(document, "BorderMtrl", data->BorderMtrl);
    Read(document, "CameraSizeLimit", data->CameraSizeLimit);
    Read(document, "DecorationSortingOrder", data->DecorationSortingOrder);
    Read(document, "BlockSortingOrder", data->BlockSortingOrder);
    ReadArray(document, "LayerInfos", data->LayerInfos, [](const json& item, LayerInfo& info) {
        Read(item, "cameraSize", info.cameraSize);
        Read(item, "tiling", info.tiling);
    });
    ReadArray(document, "DecorationInfos", data->DecorationInfos, [](const json& item, DecorationInfo& info) {
        Read(item, "id", info.id);
        Read(item, "sprite", info.sprite);
    });
    Read(document, "DecorationsAsset", data->DecorationsAsset);
    Read(document, "DecorationProbabilityPerGrid", data->DecorationProbabilityPerGrid);
    Read(document, "DecorationMaxPerGrid", data->DecorationMaxPerGrid);
    Read(document, "DecorationScaleLimit", data->DecorationScaleLimit);
    Read(document, "DecorationHideCameraSize", data->DecorationHideCameraSize);
    ReadArray(document, "BlockInfos", data->BlockInfos, [](const json& item, BlockInfo& info) {
        Read(item, "id", info.id);
        Read(item, "sprite", info.sprite);
        Read(item, "size", info.size);
        Read(item, "layerRange", info.layerRange);
        Read(item, "isRemains", info.isRemains);
        Read(item, "isCapital", info.isCapital);
    });
    ReadArray(document, "BlockLayerInfos", data->BlockLayerInfos, [](const json& item, BlockLayerInfo& info) {
        Read(item, "chunkSize", info.chunkSize);
        Read(item, "cameraSize", info.cameraSize);
        Read(item, "weight", info.weight);
    });
    Read(document, "BlocksAsset", data->BlocksAsset);
    Read(document, "BlockProbabilityPerChunk", data->BlockProbabilityPerChunk);
    ReadArray(document, "NoBlockAreas", data->NoBlockAreas, [](const json& item, IntRect& rect) {
        Read(item, "x", rect.x);
        Read(item, "y", rect.y);
        Read(item, "width", rect.width);
        Read(item, "height", rect.height);
    });
    Read(document, "GuildResTypeNums", data->GuildResTypeNums);
    return data;
}
