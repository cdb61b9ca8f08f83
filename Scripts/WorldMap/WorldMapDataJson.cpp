/*
 * Builds a WorldMapData from its JSON settings. FromJson starts from a default record and passes
 * its members to the Read overloads and ReadArray, which overwrite a member when its key is
 * present; a missing key therefore keeps the default. A bad value ends in Fail, whose MapDataError
 * names the key, and the half-filled record is dropped. The table assets are only resolved here:
 * LoadBlocks and LoadDecorations must be called afterwards to parse them.
 */
#include "Scripts/WorldMap/MapTableReader.h"
#include "Scripts/WorldMap/WorldMapData.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

#include "Platform/Engine/AssetReferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace texts = world_map_texts;
namespace keys = world_map_texts::keys;
using nlohmann::json;

namespace {

// Being noreturn, it lets callers go on after a failed check as if the value were good, without a
// return of their own.
[[noreturn]] void Fail(std::string_view key, const std::string& why) {
    throw MapDataError(fmt::format(fmt::runtime(texts::kBadSetting), key, why));
}

// Handles whatever type the JSON library converts itself. An explicit null is not the same as a
// missing key: it fails to convert to a number and is reported.
template <class T> void Read(const json& object, std::string_view key, T& out) {
    const auto found = object.find(key);
    if (found == object.end())
        return;
    // Library errors are turned into MapDataError so that the message carries the key.
    try {
        found->get_to(out);
    } catch (const json::exception& error) {
        Fail(key, error.what());
    }
}

// The vector overloads go through std::array, which the library can convert while it has no
// conversion for glm types. The array starts with the current value, so a missing key writes the
// same value back; an array with too few elements fails.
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
    // A value that is not an object gets the end iterator, so one test covers a wrong type and a
    // missing location.
    const auto location = found->is_object() ? found->find(texts::kAssetKey) : found->end();
    if (location == found->end() || !location->is_string())
        Fail(key, std::string(texts::kNotAReference));
    // The cast gives null both when nothing was resolved and when the asset is of another type;
    // either is reported with its location.
    out = std::dynamic_pointer_cast<T>(
        engine::AssetReferences::Resolve(location->get<std::string>(), typeid(T)));
    if (!out)
        Fail(key, location->get<std::string>());
}

// Replaces the whole list with one element per JSON object. The elements are default-constructed
// before each fills them, so a key missing from an item keeps the struct's default. An absent key
// leaves the list alone, while an empty array empties it.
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
    // There is no setting to blame yet, so the record's name stands in for the key.
    if (!document.is_object())
        Fail(name, std::string(texts::kNotAnObject));
    auto data = std::make_shared<WorldMapData>(name);
    // Read as a plain integer so that the range is checked before the cast: 2 is Arsenal, while 3
    // or -1 is refused.
    std::int32_t mapType = static_cast<std::int32_t>(data->mapType);
    Read(document, keys::kMapType, mapType);
    if (mapType < 0 || mapType > static_cast<std::int32_t>(MapType::Arsenal))
        Fail(keys::kMapType, std::to_string(mapType));
    data->mapType = static_cast<MapType>(mapType);
    Read(document, keys::kMapWidth, data->MapWidth);
    // At the limit of 10000 the last column is 9999. One column more would give cell (10000, 0)
    // the key 10000, which already belongs to cell (0, 1).
    if (data->MapWidth < 1 || data->MapWidth > KeyStride)
        Fail(keys::kMapWidth, std::to_string(data->MapWidth));
    Read(document, keys::kMapExtension, data->MapExtension);
    Read(document, keys::kGridWidth, data->GridWidth);
    Read(document, keys::kGroundMtrl, data->GroundMtrl);
    Read(document, keys::kGroundMaskMtrl, data->GroundMaskMtrl);
    Read(document, keys::kTopMapMtrl, data->TopMapMtrl);
    Read(document, keys::kSpriteMtrl, data->SpriteMtrl);
    Read(document, keys::kRuinMtrl, data->RuinMtrl);
    Read(document, keys::kResAreaMtrl, data->ResAreaMtrl);
    Read(document, keys::kBorderMtrl, data->BorderMtrl);
    Read(document, keys::kCameraSizeLimit, data->CameraSizeLimit);
    Read(document, keys::kDecorationSortingOrder, data->DecorationSortingOrder);
    Read(document, keys::kBlockSortingOrder, data->BlockSortingOrder);
    // The lambdas run once per array item and read from that item, not from the document.
    ReadArray(document, keys::kLayerInfos, data->LayerInfos, [](const json& item, LayerInfo& info) {
        Read(item, keys::kCameraSize, info.cameraSize);
        Read(item, keys::kTiling, info.tiling);
    });
    ReadArray(document, keys::kDecorationInfos, data->DecorationInfos,
              [](const json& item, DecorationInfo& info) {
                  Read(item, keys::kId, info.id);
                  Read(item, keys::kSprite, info.sprite);
              });
    Read(document, keys::kDecorationsAsset, data->DecorationsAsset);
    Read(document, keys::kDecorationProbabilityPerGrid, data->DecorationProbabilityPerGrid);
    Read(document, keys::kDecorationMaxPerGrid, data->DecorationMaxPerGrid);
    Read(document, keys::kDecorationScaleLimit, data->DecorationScaleLimit);
    Read(document, keys::kDecorationHideCameraSize, data->DecorationHideCameraSize);
    ReadArray(document, keys::kBlockInfos, data->BlockInfos, [](const json& item, BlockInfo& info) {
        Read(item, keys::kId, info.id);
        Read(item, keys::kSprite, info.sprite);
        Read(item, keys::kSize, info.size);
        Read(item, keys::kLayerRange, info.layerRange);
        Read(item, keys::kIsRemains, info.isRemains);
        Read(item, keys::kIsCapital, info.isCapital);
    });
    ReadArray(document, keys::kBlockLayerInfos, data->BlockLayerInfos,
              [](const json& item, BlockLayerInfo& info) {
                  Read(item, keys::kChunkSize, info.chunkSize);
                  // The same key as in the ground layers, but a single number here where those
                  // hold a pair.
                  Read(item, keys::kCameraSize, info.cameraSize);
                  Read(item, keys::kWeight, info.weight);
              });
    Read(document, keys::kBlocksAsset, data->BlocksAsset);
    Read(document, keys::kBlockProbabilityPerChunk, data->BlockProbabilityPerChunk);
    ReadArray(document, keys::kNoBlockAreas, data->NoBlockAreas, [](const json& item, IntRect& rect) {
        Read(item, keys::kX, rect.x);
        Read(item, keys::kY, rect.y);
        Read(item, keys::kWidth, rect.width);
        Read(item, keys::kHeight, rect.height);
    });
    // A list of plain numbers, so the library converts it in one go and ReadArray, which demands
    // objects, is not used.
    Read(document, keys::kGuildResTypeNums, data->GuildResTypeNums);
    return data;
}
