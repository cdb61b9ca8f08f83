#pragma once

#include "Platform/UI/EventContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

// Listeners by event name, in the order they were added. Ids are never reused, so a listener removed
// while an event is dispatched is skipped even when another one has been added since.
class ListenerTable {
public:
    using Callback = std::function<void(EventContext&)>;
    using ListenerId = uint64_t;

    ListenerId Add(const std::string& type, Callback callback);
    bool Remove(const std::string& type, ListenerId id);
    void RemoveAll(const std::string& type);
    void Clear();
    bool Has(const std::string& type) const;
    bool Contains(const std::string& type, ListenerId id) const;

    struct Entry {
        ListenerId id;
        std::shared_ptr<Callback> callback;
    };
    // A copy of the listeners of one event, for dispatching while the table changes.
    std::vector<Entry> Snapshot(const std::string& type) const;

private:
    std::unordered_map<std::string, std::vector<Entry>> listeners;
    ListenerId nextId = 1;
};

} // namespace ui
