#pragma once

#include <cstdint>
#include <string>

namespace patch {

// One control entry: diff bytes added to old bytes, extra bytes copied as they are, then an old-position
// seek.
struct ControlEntry {
    std::int64_t diffLength = 0;
    std::int64_t extraLength = 0;
    std::int64_t seek = 0;
};

// Follows the old and new positions through the control entries and refuses any entry that would read
// outside the old file or write outside the new one.
class ControlChecker {
public:
    ControlChecker(std::int64_t oldSize, std::int64_t newSize) : oldSize(oldSize), newSize(newSize) {}

    // Checks entry against the current positions and moves past it; returns "" or why it is refused.
    std::string Step(const ControlEntry& entry);
    bool Complete() const { return newPosition == newSize; }
    std::int64_t OldPosition() const { return oldPosition; }

private:
    std::int64_t oldSize;
    std::int64_t newSize;
    std::int64_t oldPosition = 0;
    std::int64_t newPosition = 0;
    std::int64_t index = 0;
};

} // namespace patch
