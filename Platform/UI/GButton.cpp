#include "Platform/UI/GButton.h"

#include "Platform/UI/UITexts.h"

namespace ui {

GButton::GButton() {
    SetOpaque(true);
}

GButton::ListenerId GButton::AddClickListener(ClickHandler handler) {
    return AddEventListener(std::string(texts::EventClick), std::move(handler));
}

bool GButton::RemoveClickListener(ListenerId id) {
    return RemoveEventListener(std::string(texts::EventClick), id);
}

void GButton::FireClick() {
    EventContext context;
    context.type = texts::EventClick;
    context.initiator = this;
    // Each object is held while its listeners run and its parent is read: a listener may drop it.
    for (auto object = weak_from_this().lock(); object && !context.propagationStopped;) {
        object->DispatchEvent(context);
        GComponent* parent = object->GetParent();
        object = parent ? parent->weak_from_this().lock() : nullptr;
    }
}

} // namespace ui
