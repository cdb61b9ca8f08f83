/*
 * Guards the table of combined listeners: adding checks types, and removal and cleanup erase
 * entries. The table sits in one static state, reached through Bus, which first makes sure that
 * the helper object exists, or through Storage, which does not. Adding only prepares an entry; the
 * new listener is not stored here.
 */
#include "Scripts/Framework/Message/Messenger.h"

#include "Platform/Engine/SceneObject.h"
#include "Scripts/Framework/Message/MessageTexts.h"
#include "Scripts/Framework/Message/MessengerHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

struct Messenger::State {
    EventTable eventTable;
    std::vector<std::string> permanentMessages;
    engine::Ref<MessengerHelper> helper;
};

Messenger::State& Messenger::Storage() {
    static State state;
    return state;
}

Messenger::State& Messenger::Bus() {
    State& state = Storage();
    // The helper goes with its object (a world reset in tests); the bus then makes a new one.
    if (!state.helper.IsUsable()) {
        engine::SceneObject* object =
            engine::SceneObject::Create(std::string(message_texts::kHelperObjectName));
        state.helper = object->AddComponent<MessengerHelper>();
    }
    return state;
}

Messenger::EventTable& Messenger::eventTable() {
    return Bus().eventTable;
}

std::vector<std::string>& Messenger::permanentMessages() {
    return Bus().permanentMessages;
}

MessengerHelper* Messenger::helperComponent() {
    return Bus().helper.Get();
}

void Messenger::OnListenerAdding(std::string_view eventType, const lua::Callback& listenerBeingAdded) {
    EventTable& table = eventTable();
    auto entry = table.find(eventType);
    if (entry == table.end()) {
        entry = table.emplace(std::string(eventType), lua::Callback{}).first;
    }
    const lua::Callback& current = entry->second;
    // An empty entry has no type to match, so any listener may come first. For the same reason a
    // mismatch can only throw for an entry that already held listeners, not for one made just
    // above.
    if (!current.Empty() && !lua::SameTypes(current.Type(), listenerBeingAdded.Type())) {
        const lua::TypeObject* added = listenerBeingAdded.Type();
        throw ListenerException(fmt::format(fmt::runtime(message_texts::kListenerMismatch), eventType,
                                            current.Type()->Name(), added ? added->Name() : std::string()));
    }
}

void Messenger::OnListenerRemoved(std::string_view eventType) {
    EventTable& table = eventTable();
    auto entry = table.find(eventType);
    if (entry != table.end() && entry->second.Empty()) {
        table.erase(entry);
    }
}

// Accepts any name: a message without listeners raises nothing here.
void Messenger::OnBroadcasting(std::string_view) {}

Messenger::BroadcastException Messenger::CreateBroadcastSignatureException(std::string_view eventType) {
    return BroadcastException(fmt::format(fmt::runtime(message_texts::kBroadcastFailed), eventType));
}

void Messenger::Cleanup() {
    State& bus = Bus();
    // Names are collected first, because erasing an entry inside the range-for would invalidate
    // the iterator the loop stands on.
    std::vector<std::string> toRemove;
    for (const auto& [name, listener] : bus.eventTable) {
        if (std::find(bus.permanentMessages.begin(), bus.permanentMessages.end(), name) ==
            bus.permanentMessages.end()) {
            toRemove.push_back(name);
        }
    }
    for (const std::string& name : toRemove) {
        bus.eventTable.erase(name);
    }
}

// Also runs while the world goes down (the host disposes its environment then), so it makes no helper.
void Messenger::DropDeadListeners() {
    EventTable& table = Storage().eventTable;
    for (auto entry = table.begin(); entry != table.end();) {
        // The entry is stripped before it is tested, since it can combine live and dead listeners;
        // erase returns the next iterator, which keeps the loop valid.
        entry->second = entry->second.WithoutDeadEntries();
        entry = entry->second.Empty() ? table.erase(entry) : std::next(entry);
    }
}
