#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Common/Singleton/Singleton.h"
#include "Scripts/WorldMap/RecordPool.h"
#include "Scripts/WorldMap/WorldMapData.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

// One placed block sprite, shared by every live chunk that lists its cell.
struct BlockObject {
    std::int32_t gridIndex = 0;
    engine::Ref<render::SpriteRenderer> spriteRenderer;
    std::int32_t refCount = 0;
};

// Turns block records into placed sprites from the world map manager's pool, one per cell key.
class BlockObjectMgr : public Singleton<BlockObjectMgr> {
public:
    void Init() override;
    // Replaces the catalogue; with a duplicate id the old one stays and MapDataError is thrown.
    void InitData(std::span<const BlockInfo> blockInfos);
    glm::ivec2 GetBlockSize(std::int32_t id) const;
    BlockObject* CreateBlockObject(const Block& block);
    void DestroyBlockObject(BlockObject* blockObject);

    size_t LiveCount() const { return blockObjects.size(); }

private:
    std::unordered_map<std::int32_t, BlockInfo> blockInfoById;
    std::unordered_map<std::int32_t, std::unique_ptr<BlockObject>> blockObjects;
    std::unique_ptr<RecordPool<BlockObject>> blockObjectPool;
};
