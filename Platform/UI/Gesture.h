#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/EventDispatcher.h"
#include "Platform/UI/GObject.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

// A gesture on a UI object (its host), which keeps it until the gesture or the host is disposed. It
// listens to the host's touch events while enabled (from its creation on) and sends events of its own.
class Gesture : public engine::Object, public EventDispatcher, public std::enable_shared_from_this<Gesture> {
public:
    // A new gesture of type G on the host, enabled; null when the host is disposed (it would not
    // keep the gesture).
    template <class G, class... A> static G* Create(GObject& host, A&&... args) {
        if (host.IsDisposed())
            return nullptr;
        auto gesture = std::make_shared<G>(host, std::forward<A>(args)...);
        G* created = gesture.get();
        host.Attach(gesture);
        created->SetEnabled(true);
        return created;
    }

    GObject* GetHost() const { return host.Get(); }
    bool IsEnabled() const { return enabled; }
    // Disabling stops listening and forgets a gesture in progress (without an end event).
    void SetEnabled(bool value);
    // Stops listening and lets the host drop the gesture. Idempotent.
    void Dispose();
    bool IsDisposed() const { return IsDestroyed(); }

protected:
    Gesture(GObject& host, std::string_view name);

    // Host events the gesture listens to while enabled, each calling the handler.
    void ListenOnHost(std::string_view type, void (Gesture::*handler)(EventContext&));
    virtual void HandleTouchBegin(EventContext&) {}
    virtual void HandleTouchMove(EventContext&) {}
    virtual void HandleTouchEnd(EventContext&) {}
    virtual void Forget() = 0;

    // Sends one of the gesture's own events, carrying the input that caused it.
    void Send(std::string_view type, const InputEvent* input);

    bool CanDispatch() const override { return !IsDisposed(); }
    std::string DispatcherName() const override { return GetName(); }
    std::shared_ptr<const void> KeepAlive() override { return weak_from_this().lock(); }
    void RequestDestroy() override { Dispose(); }
    void DestroyNow() override { Dispose(); }

private:
    void StartListening();
    void StopListening();

    engine::Ref<GObject> host;
    bool enabled = false;
    std::vector<std::pair<std::string, EventDispatcher::ListenerId>> hostListeners;
};

} // namespace ui
