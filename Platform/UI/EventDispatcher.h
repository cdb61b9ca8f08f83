#pragma once

#include "Platform/UI/EventContext.h"
#include "Platform/UI/ListenerTable.h"

#include <any>
#include <memory>
#include <string>

namespace ui {

// Listeners by event name and their dispatch. A listener may add or remove listeners or end the
// dispatcher: removed listeners are skipped, added ones wait for the next dispatch, and nothing runs
// once the dispatcher is gone. A listener's failure is logged with the dispatcher's name.
class EventDispatcher {
public:
    using ListenerId = ListenerTable::ListenerId;
    using Listener = ListenerTable::Callback;

    virtual ~EventDispatcher() = default;

    ListenerId AddEventListener(const std::string& type, Listener listener);
    bool RemoveEventListener(const std::string& type, ListenerId id);
    void RemoveEventListeners(const std::string& type);
    void RemoveEventListeners();
    bool HasEventListeners(const std::string& type) const;

    // Calls the listeners of the event in order; true when at least one ran.
    bool DispatchEvent(const std::string& type, std::any data = {});
    // The same with a context the caller keeps (sender is set to this dispatcher).
    bool DispatchEvent(EventContext& context);

protected:
    // False once the dispatcher is disposed: it then receives nothing.
    virtual bool CanDispatch() const { return true; }
    virtual std::string DispatcherName() const = 0;
    // Held while listeners run, for dispatchers that a listener may release.
    virtual std::shared_ptr<const void> KeepAlive() { return nullptr; }

private:
    ListenerTable listeners;
};

} // namespace ui
