/*
 * Keeps a set of live cells in step with what the camera sees of a square array. Update marks the
 * visible cells through IsShow, taking missing ones from the pool, then sweeps the dense list,
 * unmarking the marked cells and clearing the others. The live table owns the cells and the order
 * list points at the same ones, so both have to change together.
 */
#pragma once

#include "Scripts/WorldMap/Grid/VisibleCellRange.h"
#include "Scripts/WorldMap/RecordPool.h"
#include "Scripts/WorldMap/WorldMapData.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace render {
class Camera;
}

// Streams the cells of one array under the camera: creates a cell for every visible non-empty
// entry, keeps the cells that stay visible, clears and pools the ones that left the view.
template <class T> class GridUpdater {
public:
    using Entry = typename T::EntryType;
    // The camera and the map's cell width, read at each pass.
    using ViewSource = std::function<const render::Camera*()>;
    using WidthSource = std::function<float()>;

    GridUpdater(ViewSource camera, WidthSource gridWidth)
        : camera(std::move(camera)), gridWidth(std::move(gridWidth)) {}

    void Update(std::int32_t mapWidth, std::int32_t gridSize, std::span<const Entry> gridDataArr);
    T* GetGrid(std::int32_t index) const {
        const auto found = live.find(index);
        return found == live.end() ? nullptr : found->second.get();
    }
    void ClearAll();
    size_t LiveCount() const { return live.size(); }
    // Every live cell, by key.
    const std::unordered_map<std::int32_t, std::unique_ptr<T>>& Live() const { return live; }

private:
    ViewSource camera;
    WidthSource gridWidth;
    std::unordered_map<std::int32_t, std::unique_ptr<T>> live;
    // The live cells again, densely, so the end-of-pass walk does not chase the table's nodes.
    std::vector<std::pair<std::int32_t, T*>> order;
    std::vector<std::int32_t> removals;
    RecordPool<T> pool;
};

template <class T>
void GridUpdater<T>::Update(std::int32_t mapWidth, std::int32_t gridSize,
                            std::span<const Entry> gridDataArr) {
    const render::Camera* view = camera();
    // Without a camera the pass is skipped and the live cells stay as they are.
    if (!view || gridSize < 1)
        return;
    // One entry spans gridSize map cells, and a remainder is dropped: width 105 with gridSize 10
    // gives 10 columns.
    const std::int32_t columns = mapWidth / gridSize;
    // Negative columns count as 0, or the cast to size_t would turn them into a huge number.
    if (gridDataArr.size() <
        static_cast<size_t>(std::max(columns, 0)) * static_cast<size_t>(std::max(columns, 0)))
        return;
    const CellRect range = VisibleCellRange(GroundCorners(*view), gridWidth() * static_cast<float>(gridSize));
    const std::int32_t xFrom = std::max(range.x, 0);
    // The end is inclusive: start -1 and width 3 walk columns 0 to 2. A view wholly off the map
    // gives an empty loop, and the sweep below then clears all live cells.
    const std::int32_t xTo = std::min(std::max(range.x, range.x + range.width), columns - 1);
    const std::int32_t zFrom = std::max(range.z, 0);
    const std::int32_t zTo = std::min(std::max(range.z, range.z + range.height), columns - 1);
    for (std::int32_t x = xFrom; x <= xTo; ++x) {
        for (std::int32_t z = zFrom; z <= zTo; ++z) {
            const Entry& entry = gridDataArr[static_cast<size_t>(x) + static_cast<size_t>(z) * columns];
            if (T::IsEmpty(entry))
                continue;
            const std::int32_t key = x + z * WorldMapData::KeyStride;
            auto found = live.find(key);
            if (found == live.end()) {
                std::unique_ptr<T> cell = pool.Get();
                // Runs before the cell enters live and order, so a throw here leaves no half-built
                // cell in either.
                cell->Initialize(x, z, entry);
                found = live.emplace(key, std::move(cell)).first;
                order.emplace_back(key, found->second.get());
            }
            found->second->Update();
            found->second->IsShow = true;
        }
    }
    size_t kept = 0;
    // Kept entries slide to the front in place: A, B, C with B gone becomes A, C, and the resize
    // cuts the tail. Resetting IsShow prepares the next pass.
    for (const auto& entry : order) {
        T* cell = entry.second;
        if (cell->IsShow) {
            cell->IsShow = false;
            order[kept++] = entry;
            continue;
        }
        cell->Clear();
        removals.push_back(entry.first);
    }
    if (removals.empty())
        return;
    order.resize(kept);
    for (std::int32_t key : removals) {
        const auto found = live.find(key);
        pool.Release(std::move(found->second));
        live.erase(found);
    }
    removals.clear();
}

template <class T> void GridUpdater<T>::ClearAll() {
    // Taking the table aside first means GetGrid finds nothing while the cells are being cleared.
    auto cells = std::move(live);
    live.clear();
    order.clear();
    for (auto& [key, cell] : cells) {
        cell->Clear();
        pool.Release(std::move(cell));
    }
}
