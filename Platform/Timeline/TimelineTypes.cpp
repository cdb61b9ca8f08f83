/*
 * Maps track type names to their entries, in a table created on first use so registration may run
 * early.
 */
#include "Platform/Timeline/TimelineTypes.h"

#include <map>

namespace timeline {
namespace {

std::map<std::string, TimelineTypes::Entry, std::less<>>& Entries() {
    static std::map<std::string, TimelineTypes::Entry, std::less<>> entries;
    return entries;
}

} // namespace

TimelineTypes::Entry& TimelineTypes::Register(const std::string& trackType) {
    // Registering a name again returns its existing entry; map references stay valid as others are
    // added.
    return Entries()[trackType];
}

const TimelineTypes::Entry* TimelineTypes::Find(std::string_view trackType) {
    auto found = Entries().find(trackType);
    return found == Entries().end() ? nullptr : &found->second;
}

} // namespace timeline
