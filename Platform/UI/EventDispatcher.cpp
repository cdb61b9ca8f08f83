/*
 * Stores listeners by event name and calls them when such an event is dispatched. Both
 * DispatchEvent forms end in one loop over a snapshot of the listeners, so a listener may add or
 * remove others while it runs. One that throws is logged and the rest still run.
 */
#include "Platform/UI/EventDispatcher.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/UI/UITexts.h"

#include <fmt/format.h>

#include <exception>

namespace ui {
namespace {

void LogListenerFailure(const std::string& type, const std::string& name, std::string_view reason) {
    engine::LogSink::Write(engine::LogType::Error,
                           fmt::format(fmt::runtime(texts::ErrListenerFailed), type, name, reason));
}

} // namespace

EventDispatcher::ListenerId EventDispatcher::AddEventListener(const std::string& type, Listener listener) {
    return listeners.Add(type, std::move(listener));
}

bool EventDispatcher::RemoveEventListener(const std::string& type, ListenerId id) {
    return listeners.Remove(type, id);
}

void EventDispatcher::RemoveEventListeners(const std::string& type) {
    listeners.RemoveAll(type);
}

void EventDispatcher::RemoveEventListeners() {
    listeners.Clear();
}

bool EventDispatcher::HasEventListeners(const std::string& type) const {
    return listeners.Has(type);
}

bool EventDispatcher::DispatchEvent(const std::string& type, std::any data) {
    EventContext context{this, type, std::move(data)};
    return DispatchEvent(context);
}

bool EventDispatcher::DispatchEvent(EventContext& context) {
    if (!CanDispatch())
        return false;
    // Held for the whole call, because a listener may release this dispatcher while the loop still
    // uses it.
    const auto keepAlive = KeepAlive();
    // Set on each dispatch, since a context may be passed to several dispatchers in turn.
    context.sender = this;
    bool ran = false;
    for (const auto& entry : listeners.Snapshot(context.type)) {
        if (!CanDispatch())
            break;
        // The snapshot still lists listeners that an earlier one has just removed; those must not
        // be called.
        if (!listeners.Contains(context.type, entry.id))
            continue;
        // Set before the call, so a listener that throws still counts as run.
        ran = true;
        try {
            (*entry.callback)(context);
        } catch (const std::exception& e) {
            LogListenerFailure(context.type, DispatcherName(), e.what());
        } catch (...) {
            LogListenerFailure(context.type, DispatcherName(), texts::UnknownFailure);
        }
    }
    return ran;
}

} // namespace ui
