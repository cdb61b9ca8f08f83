#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A combinable callback: none, one or several handlers, called in the order they were combined.
// Each call runs on the handlers as they were when it began; a handler's exception ends the call
// and travels to the caller.
template <class... A> class EventHandlers {
public:
    using Handler = std::function<void(const A&...)>;

    // Replaces the whole combination; an empty handler clears it.
    void Set(Handler handler) {
        auto next = std::make_shared<List>();
        if (handler) {
            next->push_back(std::move(handler));
        }
        handlers = std::move(next);
    }
    void Add(Handler handler) {
        if (!handler) {
            return;
        }
        auto next = std::make_shared<List>(*handlers);
        next->push_back(std::move(handler));
        handlers = std::move(next);
    }
    void Clear() { handlers = std::make_shared<List>(); }

    bool Empty() const { return handlers->empty(); }
    size_t Count() const { return handlers->size(); }
    // The handlers in order, e.g. for a getter that gives scripts their own functions back.
    const std::vector<Handler>& Handlers() const { return *handlers; }

    void Invoke(const A&... args) const {
        std::shared_ptr<const List> snapshot = handlers;
        for (const Handler& handler : *snapshot) {
            handler(args...);
        }
    }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> handlers = std::make_shared<List>();
};
