#include "Platform/Patch/ControlChecker.h"

#include "Platform/Patch/PatchTexts.h"

#include <fmt/format.h>

namespace patch {

std::string ControlChecker::Step(const ControlEntry& entry) {
    const std::int64_t number = index++;
    if (entry.diffLength < 0) {
        return fmt::format(texts::kNegativeLength, number, texts::kAddName, entry.diffLength);
    }
    if (entry.extraLength < 0) {
        return fmt::format(texts::kNegativeLength, number, texts::kCopyName, entry.extraLength);
    }
    if (entry.diffLength > newSize - newPosition) {
        return fmt::format(texts::kPastNewSize, number, texts::kAddName, entry.diffLength, newPosition,
                           newSize);
    }
    // The format lets diff bytes fall outside the old file (they are then added to zero); bsdiff never
    // emits that, so such an entry is refused rather than read out of bounds.
    if (entry.diffLength > 0 && (oldPosition < 0 || oldPosition > oldSize - entry.diffLength)) {
        return fmt::format(texts::kOldOutOfRange, number, entry.diffLength, oldPosition, oldSize);
    }
    newPosition += entry.diffLength;
    oldPosition += entry.diffLength;
    if (entry.extraLength > newSize - newPosition) {
        return fmt::format(texts::kPastNewSize, number, texts::kCopyName, entry.extraLength, newPosition,
                           newSize);
    }
    newPosition += entry.extraLength;
    std::int64_t seeked = 0;
    if (__builtin_add_overflow(oldPosition, entry.seek, &seeked)) {
        return fmt::format(texts::kSeekOverflow, number, entry.seek, oldPosition);
    }
    oldPosition = seeked;
    return {};
}

} // namespace patch
