/*
 * Tracks which territory holds each cell of a square map and where the own guild may place. Cells
 * store territory keys rather than pointers, and Find resolves them, so the key of a removed
 * territory reads as no holder. Add paints its cells at once, while Remove only drops the record
 * and leaves the repainting to RebuildTerritoryCells. The placeable set is derived from the
 * holders, so RebuildCanPlaceCells has to follow any change to them, to the own guild or to the
 * extension.
 */
#include "Scripts/WorldMap/TerritoryCells.h"

#include <algorithm>

void TerritoryCells::Reset(std::int32_t newWidth) {
    width = std::max(newWidth, 0);
    territories.clear();
    guildIndexByOwner.clear();
    canPlaceCells.clear();
    cellOwners.assign(static_cast<size_t>(width) * static_cast<size_t>(width), 0);
    // The territory order counter keeps running, as only its relative values matter.
    nextGuildIndex = 0;
}

std::int32_t TerritoryCells::KeyOf(std::int32_t x, std::int32_t z) {
    // Cuts both coordinates to 16 bits, matching the fields stored in TerritoryInfo, so Add and
    // Remove arrive at the same key.
    return static_cast<std::int16_t>(x) + static_cast<std::int16_t>(z) * kKeyStride;
}

const TerritoryInfo& TerritoryCells::Add(std::int64_t ownerId, std::int32_t x, std::int32_t z,
                                         std::int32_t size, std::int32_t buildTime, std::int32_t colorIndex) {
    // A known owner keeps its index and only a new one uses up the next: owners 9, 5, 9 get the
    // first, second and first index.
    auto [owner, isNew] = guildIndexByOwner.try_emplace(ownerId, nextGuildIndex);
    if (isNew)
        ++nextGuildIndex;
    TerritoryInfo info;
    info.x = static_cast<std::int16_t>(x);
    info.z = static_cast<std::int16_t>(z);
    info.size = static_cast<std::int16_t>(size);
    info.ownerId = ownerId;
    info.buildTime = buildTime;
    info.colorIndex = static_cast<std::uint8_t>(colorIndex);
    info.guildIndex = owner->second;
    const std::int32_t key = KeyOf(x, z);
    // A second Add on the same centre replaces the record and moves it to the end of the order.
    // The returned reference lies in this table, so it ends with Remove or Reset.
    Stored& stored = territories[key];
    stored = Stored{info, nextOrder++};
    ApplyTerritoryCells(key, stored.info);
    return stored.info;
}

bool TerritoryCells::Remove(std::int32_t x, std::int32_t z) {
    return territories.erase(KeyOf(x, z)) > 0;
}

void TerritoryCells::ApplyTerritoryCells(std::int32_t key, const TerritoryInfo& territory) {
    // Halving rounds down: sizes 4 and 5 both give 2, so a centre at 10 covers 8 to 12.
    const std::int32_t h = territory.size >> 1;
    const std::int32_t iFrom = std::max(territory.x - h, 0);
    const std::int32_t iTo = std::min(territory.x + h, width - 1);
    const std::int32_t kFrom = std::max(territory.z - h, 0);
    const std::int32_t kTo = std::min(territory.z + h, width - 1);
    for (std::int32_t k = kFrom; k <= kTo; ++k) {
        for (std::int32_t i = iFrom; i <= iTo; ++i) {
            std::int32_t& cell = cellOwners[Slot(i, k)];
            const TerritoryInfo* holder = Find(cell);
            // The earlier build time wins, and on a tie the present holder stays, which makes the
            // painting order matter.
            if (!holder || territory.buildTime < holder->buildTime)
                cell = key;
        }
    }
}

void TerritoryCells::RebuildTerritoryCells() {
    std::fill(cellOwners.begin(), cellOwners.end(), 0);
    std::vector<const std::pair<const std::int32_t, Stored>*> ordered;
    ordered.reserve(territories.size());
    for (const auto& entry : territories)
        ordered.push_back(&entry);
    // Ties go to whoever paints first, so the territories are replayed in the order they were
    // added, not in the table's order.
    std::sort(ordered.begin(), ordered.end(),
              [](const auto* a, const auto* b) { return a->second.order < b->second.order; });
    for (const auto* entry : ordered)
        ApplyTerritoryCells(entry->first, entry->second.info);
}

const TerritoryInfo* TerritoryCells::Find(std::int32_t key) const {
    // Key 0 marks a cell without owner.
    if (key == 0)
        return nullptr;
    const auto found = territories.find(key);
    return found == territories.end() ? nullptr : &found->second.info;
}

const TerritoryInfo* TerritoryCells::HolderAt(std::int64_t x, std::int64_t z) const {
    // The bounds are checked in 64 bits, before the casts below could wrap a far coordinate back
    // onto the map.
    if (!IsInside64(x, z))
        return nullptr;
    return Find(cellOwners[Slot(static_cast<std::int32_t>(x), static_cast<std::int32_t>(z))]);
}

const TerritoryInfo* TerritoryCells::GetHolder(std::int32_t x, std::int32_t z) const {
    return HolderAt(x, z);
}

std::int32_t TerritoryCells::GetCellOwner(std::int32_t x, std::int32_t z) const {
    // Gives the raw key, which can outlive its territory until the next rebuild.
    return IsInside(x, z) ? cellOwners[Slot(x, z)] : 0;
}

std::uint8_t TerritoryCells::GetGuildIndex(std::int64_t ownerId) const {
    const auto found = guildIndexByOwner.find(ownerId);
    return found == guildIndexByOwner.end() ? 0 : found->second;
}

bool TerritoryCells::IsCanPlaceCell(std::int32_t x, std::int32_t z) const {
    return IsInside(x, z) &&
           (canPlaceCells.contains(static_cast<std::int32_t>(Slot(x, z))) || IsOwn(GetHolder(x, z)));
}

bool TerritoryCells::CheckCanPlacedCell(std::int32_t x, std::int32_t z) const {
    // Narrows the coordinates as KeyOf does before asking.
    return IsCanPlaceCell(static_cast<std::int16_t>(x), static_cast<std::int16_t>(z));
}

bool TerritoryCells::IsRelated(std::int64_t ownerId) const {
    // Were the base 1000 and the own guild 7, owner 3007 would be related, but 7 itself would not.
    return ownerId >= kRelatedOwnerBase && ownerId % kRelatedOwnerBase == selfGuildId;
}

void TerritoryCells::RebuildCanPlaceCells() {
    canPlaceCells.clear();
    for (const auto& [key, stored] : territories)
        if (stored.info.ownerId == selfGuildId)
            AddReachableCells(stored.info);
}

void TerritoryCells::AddReachableCells(const TerritoryInfo& territory) {
    // 64-bit bounds: the extension comes from the scripts and may be anything.
    const std::int64_t reach = std::int64_t{territory.size >> 1} + extensionSize;
    const std::int64_t iFrom = std::max<std::int64_t>(territory.x - reach, 0);
    const std::int64_t iTo = std::min<std::int64_t>(territory.x + reach, width - 1);
    const std::int64_t kFrom = std::max<std::int64_t>(territory.z - reach, 0);
    const std::int64_t kTo = std::min<std::int64_t>(territory.z + reach, width - 1);
    for (std::int64_t k = kFrom; k <= kTo; ++k) {
        for (std::int64_t i = iFrom; i <= iTo; ++i) {
            const auto slot =
                static_cast<std::int32_t>(Slot(static_cast<std::int32_t>(i), static_cast<std::int32_t>(k)));
            // The cheap lookup comes first, since reaches of neighbouring territories overlap and
            // IsReachable scans many cells.
            if (!canPlaceCells.contains(slot) && IsReachable(i, k, territory))
                canPlaceCells.insert(slot);
        }
    }
}

bool TerritoryCells::IsReachable(std::int64_t i, std::int64_t k, const TerritoryInfo& territory) const {
    const TerritoryInfo* holder = HolderAt(i, k);
    const std::int64_t h = territory.size >> 1;
    const std::int64_t e = extensionSize;
    const std::int64_t dx = i - territory.x;
    const std::int64_t dz = k - territory.z;
    // These sides are relative to the territory's square; a cell off a corner sets two of them.
    const bool left = dx < -h;
    const bool right = dx > h;
    const bool below = dz < -h;
    const bool above = dz > h;
    if (!left && !right && !below && !above) {
        // Strictly greater, unlike the related-owner test elsewhere.
        return holder && holder->ownerId > kRelatedOwnerBase &&
               holder->ownerId % kRelatedOwnerBase == selfGuildId;
    }
    // The own guild's cells stop here too, as IsRelated refuses them; IsCanPlaceCell accepts those
    // through their holder.
    if (holder && !IsRelated(holder->ownerId))
        return false;
    // Lines that leave the map find nothing, so only the part of the range inside it is walked.
    if (left || right) {
        // Column c lies e - 1 steps toward the territory, and the line test looks one step
        // further. With extension 3 and a territory covering 8 to 12, cell 5 gives c = 7 and looks
        // at column 8, the edge.
        const std::int64_t c = left ? i + (e - 1) : i - (e - 1);
        const std::int64_t s = left ? 1 : -1;
        // Tries up to e - 1 rows to either side, cut so that k + l stays on the map.
        const std::int64_t from = std::max<std::int64_t>(1 - e, -k);
        const std::int64_t to = std::min<std::int64_t>(e - 1, width - 1 - k);
        for (std::int64_t l = from; l <= to; ++l)
            if (HasOwnCellInLine(c, k + l, Direction::Horizontal, s))
                return true;
    }
    if (below || above) {
        const std::int64_t r = below ? k + (e - 1) : k - (e - 1);
        const std::int64_t s = below ? 1 : -1;
        const std::int64_t from = std::max<std::int64_t>(1 - e, -i);
        const std::int64_t to = std::min<std::int64_t>(e - 1, width - 1 - i);
        for (std::int64_t l = from; l <= to; ++l)
            if (HasOwnCellInLine(i + l, r, Direction::Vertical, s))
                return true;
    }
    return HasOwnCellInCorner(i, k, left, right, below, above);
}

bool TerritoryCells::HasOwnCellInLine(std::int64_t x, std::int64_t z, Direction direction,
                                      std::int64_t s) const {
    if (!IsInside64(x, z))
        return false;
    // A held cell decides first: a plain owner answers at once and an unrelated one blocks the
    // line. Free and related cells go on to the three neighbours one step further in direction s.
    if (const TerritoryInfo* holder = HolderAt(x, z)) {
        if (holder->ownerId < kRelatedOwnerBase)
            return holder->ownerId == selfGuildId;
        if (holder->ownerId % kRelatedOwnerBase != selfGuildId)
            return false;
    }
    for (std::int64_t m = -1; m <= 1; ++m) {
        const bool horizontal = direction == Direction::Horizontal;
        if (IsOwn(horizontal ? HolderAt(x + s, z + m) : HolderAt(x + m, z + s)))
            return true;
    }
    return false;
}

bool TerritoryCells::HasOwnCellInCorner(std::int64_t i, std::int64_t k, bool left, bool right, bool below,
                                        bool above) const {
    const std::int64_t e = extensionSize;
    // Searches toward the territory on an axis where the cell is outside it, and to both sides
    // otherwise. With extension 3, a cell at (5, 10) on the left searches columns 5 to 7 and rows
    // 8 to 12.
    const std::int64_t iFrom = std::max<std::int64_t>(left ? i : i - e + 1, 0);
    const std::int64_t iTo = std::min<std::int64_t>(right ? i : i + e - 1, width - 1);
    const std::int64_t kFrom = std::max<std::int64_t>(below ? k : k - e + 1, 0);
    const std::int64_t kTo = std::min<std::int64_t>(above ? k : k + e - 1, width - 1);
    for (std::int64_t z = kFrom; z <= kTo; ++z)
        for (std::int64_t x = iFrom; x <= iTo; ++x)
            if (IsOwn(HolderAt(x, z)))
                return true;
    return false;
}
