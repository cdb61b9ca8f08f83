#pragma once

#include "Scripts/WorldMap/DecorationObjectMgr.h"
#include "Scripts/WorldMap/Grid/BaseMapGrid.h"
#include "Scripts/WorldMap/WorldMapTables.h"

#include <memory>
#include <vector>

// A live decoration cell: its sprite, shown while the camera is close enough.
class DecorationGrid : public BaseMapGrid<DecorationGridInfoInGame> {
public:
    void Initialize(std::int32_t x, std::int32_t z, const DecorationGridInfoInGame& gridData) override;
    void Update() override;
    void Clear() override;
    void SetIsHidden(bool hidden);

    const std::vector<std::unique_ptr<DecorationObject>>& Objects() const { return objects; }

    // A packed entry with id byte 0 is a cell without decoration.
    static bool IsEmpty(const DecorationGridInfoInGame& entry) { return entry.id == 0; }

private:
    std::vector<std::unique_ptr<DecorationObject>> objects;
};
