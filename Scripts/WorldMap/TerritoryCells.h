#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// One guild territory: a square of 2 x (size >> 1) + 1 cells per side around its centre.
struct TerritoryInfo {
    std::int16_t x = 0;
    std::int16_t z = 0;
    std::int16_t size = 0;
    std::int64_t ownerId = 0;
    std::int32_t buildTime = 0;
    std::uint8_t colorIndex = 0;
    std::uint8_t guildIndex = 0;
};

// Which territory holds each map cell, and where the player's guild may place a new one.
// Territories are stored under the key x + z x 10000 of their 16-bit centre, so centres with
// |x| >= 10000 share keys with others; key 0 marks a free cell. Every cell access is bounded by
// the width the cells were made for, whatever map is loaded later. Main thread only.
class TerritoryCells {
public:
    static constexpr std::int32_t kKeyStride = 10000;
    static constexpr std::int64_t kRelatedOwnerBase = 1000000000;

    // Drops every territory and sizes the owner array for width x width cells.
    void Reset(std::int32_t width);
    std::int32_t Width() const { return width; }

    static std::int32_t KeyOf(std::int32_t x, std::int32_t z);

    // Stores the territory (replacing one with the same key) and claims its free cells and the
    // cells of later-built holders; the owner gets the next guild index when it has none.
    const TerritoryInfo& Add(std::int64_t ownerId, std::int32_t x, std::int32_t z, std::int32_t size,
                             std::int32_t buildTime, std::int32_t colorIndex);
    // False when no territory is stored under the centre's key. The cells keep their holders
    // until RebuildTerritoryCells.
    bool Remove(std::int32_t x, std::int32_t z);
    void RebuildTerritoryCells();
    void RebuildCanPlaceCells();

    // A cell of the own guild, or one in the can-place set; false outside the cells.
    bool CheckCanPlacedCell(std::int32_t x, std::int32_t z) const;
    // The holder of a cell; null when it is free or outside the cells.
    const TerritoryInfo* GetHolder(std::int32_t x, std::int32_t z) const;
    const TerritoryInfo* Find(std::int32_t key) const;
    bool IsInside(std::int32_t x, std::int32_t z) const { return x >= 0 && z >= 0 && x < width && z < width; }
    bool IsCanPlaceCell(std::int32_t x, std::int32_t z) const;
    bool IsOwn(const TerritoryInfo* holder) const { return holder && holder->ownerId == selfGuildId; }

    std::int64_t GetSelfGuildId() const { return selfGuildId; }
    void SetSelfGuildId(std::int64_t value) { selfGuildId = value; }
    std::int32_t GetExtensionSize() const { return extensionSize; }
    void SetExtensionSize(std::int32_t value) { extensionSize = value; }
    const std::unordered_set<std::int32_t>& GetCanPlaceCells() const { return canPlaceCells; }
    std::int32_t GetCellOwner(std::int32_t x, std::int32_t z) const;
    // The holders' keys of row z (Width() entries); z must lie inside the cells.
    const std::int32_t* OwnerRow(std::int32_t z) const { return cellOwners.data() + Slot(0, z); }
    std::uint8_t GetGuildIndex(std::int64_t ownerId) const;
    size_t GetTerritoryCount() const { return territories.size(); }

private:
    enum class Direction { Horizontal, Vertical };

    void ApplyTerritoryCells(std::int32_t key, const TerritoryInfo& territory);
    void AddReachableCells(const TerritoryInfo& territory);
    bool IsReachable(std::int64_t i, std::int64_t k, const TerritoryInfo& territory) const;
    // A related holder counts as passable, another guild's as a wall.
    bool IsRelated(std::int64_t ownerId) const;
    bool HasOwnCellInLine(std::int64_t x, std::int64_t z, Direction direction, std::int64_t s) const;
    bool HasOwnCellInCorner(std::int64_t i, std::int64_t k, bool left, bool right, bool below,
                            bool above) const;
    bool IsInside64(std::int64_t x, std::int64_t z) const {
        return x >= 0 && z >= 0 && x < width && z < width;
    }
    const TerritoryInfo* HolderAt(std::int64_t x, std::int64_t z) const;
    size_t Slot(std::int32_t x, std::int32_t z) const {
        return static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(width);
    }

    // Stored territories keep the order they were added in: a rebuild claims cells in that order,
    // so equal build times still leave a cell to the first added.
    struct Stored {
        TerritoryInfo info;
        std::uint64_t order = 0;
    };

    std::unordered_map<std::int32_t, Stored> territories;
    std::uint64_t nextOrder = 0;
    std::unordered_map<std::int64_t, std::uint8_t> guildIndexByOwner;
    std::vector<std::int32_t> cellOwners;
    std::unordered_set<std::int32_t> canPlaceCells;
    std::int32_t width = 0;
    std::int32_t extensionSize = 4;
    std::uint8_t nextGuildIndex = 0;
    std::int64_t selfGuildId = 0;
};
