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
    const auto keepAlive = weak_from_this().lock();
    EventContext context;
    context.type = texts::EventClick;
    context.initiator = this;
    for (GObject* object = this; object && !context.propagationStopped; object = object->GetParent())
        object->DispatchEvent(context);
}

} // namespace ui
