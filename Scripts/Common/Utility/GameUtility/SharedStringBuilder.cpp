#include "Scripts/Common/Utility/GameUtility/SharedStringBuilder.h"

#include <array>
#include <memory>

namespace {

struct Ring {
    std::array<std::unique_ptr<std::string>, SharedStringBuilder::SlotCount> slots;
    size_t next = 0;
};

} // namespace

std::string& SharedStringBuilder::Instance() {
    thread_local Ring ring;
    std::unique_ptr<std::string>& slot = ring.slots[ring.next];
    if (!slot) {
        slot = std::make_unique<std::string>();
        slot->reserve(InitialCapacity);
    }
    slot->clear();
    ring.next = (ring.next + 1) % SlotCount;
    return *slot;
}
