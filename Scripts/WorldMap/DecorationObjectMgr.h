#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Common/Singleton/Singleton.h"
#include "Scripts/WorldMap/RecordPool.h"
#include "Scripts/WorldMap/WorldMapData.h"
#include "Scripts/WorldMap/WorldMapTables.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

// One placed decoration sprite and the orthographic size above which it hides.
struct DecorationObject {
    engine::Ref<render::SpriteRenderer> spriteRenderer;
    engine::Transform* transform = nullptr;
    float scale = 0.0f;
    float hideCameraSize = 0.0f;
};

// Turns packed decoration cells into placed, scaled sprites from the world map manager's pool.
class DecorationObjectMgr : public Singleton<DecorationObjectMgr> {
public:
    void Init() override;
    // Replaces the catalogue; with a duplicate id the old one stays and MapDataError is thrown.
    void InitData(std::span<const DecorationInfo> decorationInfos);
    // Throws MapDataError on a map without ground layers and std::out_of_range for a spot past 8.
    std::unique_ptr<DecorationObject> CreateDecorationObject(DecorationGridInfoInGame decoration,
                                                             std::int32_t x, std::int32_t z);
    void DestroyDecorationObject(std::unique_ptr<DecorationObject> decorationObject);

private:
    std::unordered_map<std::int32_t, DecorationInfo> decorationInfoById;
    std::unique_ptr<RecordPool<DecorationObject>> decorationObjectPool;
};
