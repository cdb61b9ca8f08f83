#pragma once

#include "Scripts/WorldMap/BlockObjectMgr.h"
#include "Scripts/WorldMap/Grid/BaseMapGrid.h"
#include "Scripts/WorldMap/WorldMapTables.h"

#include <memory>
#include <vector>

// A live block chunk: one shared block object per listed block.
class BlockGrid : public BaseMapGrid<std::unique_ptr<BlockGridInfo>> {
public:
    void Initialize(std::int32_t x, std::int32_t z, const std::unique_ptr<BlockGridInfo>& gridData) override;
    void Clear() override;

    const std::vector<BlockObject*>& Objects() const { return objects; }

    // A chunk slot without blocks gets no cell.
    static bool IsEmpty(const std::unique_ptr<BlockGridInfo>& entry) { return !entry; }

private:
    std::vector<BlockObject*> objects;
};
