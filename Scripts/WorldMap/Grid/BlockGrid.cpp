/*
 * Fills a chunk cell with one block object per listed block, and on Clear hands each back to
 * BlockObjectMgr and empties the list for the cell's next use.
 */
#include "Scripts/WorldMap/Grid/BlockGrid.h"

void BlockGrid::Initialize(std::int32_t, std::int32_t, const std::unique_ptr<BlockGridInfo>& gridData) {
    auto manager = BlockObjectMgr::Instance();
    for (const Block* block : gridData->blocks)
        objects.push_back(manager->CreateBlockObject(*block));
}

void BlockGrid::Clear() {
    auto manager = BlockObjectMgr::Instance();
    for (BlockObject* object : objects)
        manager->DestroyBlockObject(object);
    objects.clear();
}
