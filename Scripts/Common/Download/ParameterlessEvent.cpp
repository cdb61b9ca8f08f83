/*
 * Keeps the listeners in an immutable list behind an atomic shared pointer. Changing the list
 * means copying it, editing the copy and swapping it in, so a raise in progress keeps iterating
 * its own list undisturbed.
 */
#include "Scripts/Common/Download/ParameterlessEvent.h"

ParameterlessEvent::ParameterlessEvent() : listeners(std::make_shared<const List>()) {}

int ParameterlessEvent::Add(Listener listener) {
    const int id = nextId.fetch_add(1);
    std::shared_ptr<const List> seen = listeners.load();
    std::shared_ptr<const List> updated;
    do {
        auto copy = std::make_shared<List>(*seen);
        // The listener is copied, not moved, because a failed swap reloads the seen list and runs
        // this body again.
        copy->emplace_back(id, listener);
        updated = std::move(copy);
    } while (!listeners.compare_exchange_weak(seen, updated));
    return id;
}

void ParameterlessEvent::Remove(int id) {
    std::shared_ptr<const List> seen = listeners.load();
    std::shared_ptr<const List> updated;
    do {
        auto copy = std::make_shared<List>(*seen);
        std::erase_if(*copy, [id](const auto& entry) { return entry.first == id; });
        // An unknown id leaves the size unchanged, so nothing is swapped in.
        if (copy->size() == seen->size()) {
            return;
        }
        updated = std::move(copy);
    } while (!listeners.compare_exchange_weak(seen, updated));
}

bool ParameterlessEvent::HasListeners() const {
    return !listeners.load()->empty();
}

void ParameterlessEvent::Raise() const {
    // Holding the pointer keeps this list alive; a listener removed during the raise may still be
    // called.
    const std::shared_ptr<const List> current = listeners.load();
    for (const auto& [id, listener] : *current) {
        listener();
    }
}
