#pragma once

#include <cstdint>

// A live streamed cell. Initialize receives the cell's column and row in the walked array and
// that array's entry.
template <class Entry> class BaseMapGrid {
public:
    using EntryType = Entry;
    virtual ~BaseMapGrid() = default;

    virtual void Update() {}
    virtual void Initialize(std::int32_t x, std::int32_t z, const Entry& gridData) = 0;
    virtual void Clear() = 0;

    // The mark of the current pass.
    bool IsShow = false;
};
