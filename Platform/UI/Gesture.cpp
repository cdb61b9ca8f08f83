/*
 * Ties a gesture's listening to its host's lifetime and to its own enabled flag. SetEnabled adds
 * or removes touch listeners on the host, and the ids kept in hostListeners let StopListening take
 * back exactly those. Touch events reach the virtual handlers, and Send dispatches the gesture's
 * own events with the host as initiator.
 */
#include "Platform/UI/Gesture.h"

#include "Platform/UI/UITexts.h"

namespace ui {

Gesture::Gesture(GObject& host, std::string_view name) : engine::Object(std::string(name)), host(&host) {}

void Gesture::SetEnabled(bool value) {
    if (IsDisposed() || enabled == value)
        return;
    enabled = value;
    if (enabled) {
        StartListening();
    } else {
        StopListening();
        Forget();
    }
}

void Gesture::Dispose() {
    if (IsDisposed())
        return;
    // Detach can drop the host's shared pointer, perhaps the last one, so this copy keeps the
    // gesture alive until Dispose returns.
    const auto keepAlive = weak_from_this().lock();
    StopListening();
    Forget();
    RemoveEventListeners();
    MarkDestroying();
    MarkDestroyed();
    if (GObject* owner = host.Get())
        owner->Detach(this);
}

void Gesture::StartListening() {
    ListenOnHost(texts::EventTouchBegin, &Gesture::HandleTouchBegin);
    ListenOnHost(texts::EventTouchMove, &Gesture::HandleTouchMove);
    ListenOnHost(texts::EventTouchEnd, &Gesture::HandleTouchEnd);
}

void Gesture::ListenOnHost(std::string_view type, void (Gesture::*handler)(EventContext&)) {
    GObject* owner = host.Get();
    if (!owner)
        return;
    // A weak pointer, so the listener stored on the host does not own the gesture.
    std::weak_ptr<Gesture> self = weak_from_this();
    const std::string name(type);
    const auto id = owner->AddEventListener(name, [self, handler](EventContext& context) {
        if (auto gesture = self.lock(); gesture && gesture->enabled)
            ((*gesture).*handler)(context);
    });
    hostListeners.emplace_back(name, id);
}

void Gesture::StopListening() {
    GObject* owner = host.Get();
    for (const auto& [type, id] : hostListeners) {
        if (owner)
            owner->RemoveEventListener(type, id);
    }
    hostListeners.clear();
}

void Gesture::Send(std::string_view type, const InputEvent* input) {
    EventContext context;
    context.type = type;
    context.initiator = host.Get();
    context.inputEvent = input;
    DispatchEvent(context);
}

} // namespace ui
