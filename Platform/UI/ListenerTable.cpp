/*
 * Keeps listeners per event name and hands out copies of a list, so callbacks may add or remove
 * listeners during a dispatch. A dispatcher can take a Snapshot and ask Contains before each call
 * whether that id is still registered.
 */
#include "Platform/UI/ListenerTable.h"

#include <algorithm>

namespace ui {

ListenerTable::ListenerId ListenerTable::Add(const std::string& type, Callback callback) {
    const ListenerId id = nextId++;
    // The callback sits behind a shared pointer, so an entry in a snapshot keeps it alive after
    // Remove erases the original.
    listeners[type].push_back(Entry{id, std::make_shared<Callback>(std::move(callback))});
    return id;
}

bool ListenerTable::Remove(const std::string& type, ListenerId id) {
    auto found = listeners.find(type);
    if (found == listeners.end())
        return false;
    auto& entries = found->second;
    auto entry = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (entry == entries.end())
        return false;
    entries.erase(entry);
    // A list that has become empty is erased, because Has looks only for the key.
    if (entries.empty())
        listeners.erase(found);
    return true;
}

void ListenerTable::RemoveAll(const std::string& type) {
    listeners.erase(type);
}

void ListenerTable::Clear() {
    listeners.clear();
}

bool ListenerTable::Has(const std::string& type) const {
    return listeners.contains(type);
}

bool ListenerTable::Contains(const std::string& type, ListenerId id) const {
    auto found = listeners.find(type);
    if (found == listeners.end())
        return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [id](const Entry& e) { return e.id == id; });
}

std::vector<ListenerTable::Entry> ListenerTable::Snapshot(const std::string& type) const {
    auto found = listeners.find(type);
    return found == listeners.end() ? std::vector<Entry>{} : found->second;
}

} // namespace ui
