#pragma once

#include "Platform/UI/GComponent.h"

#include <string>

namespace ui {

// A component that takes touches over its whole rectangle (opaque) and reports taps as click events;
// its title is the text it shows.
class GButton : public GComponent {
public:
    using ClickHandler = std::function<void(EventContext&)>;

    GButton();

    const std::string& GetTitle() const { return title; }
    void SetTitle(std::string value) { title = std::move(value); }

    ListenerId AddClickListener(ClickHandler handler);
    bool RemoveClickListener(ListenerId id);
    // Sends a click as a tap would, without a touch (bubbling like one).
    void FireClick();

private:
    std::string title;
};

} // namespace ui
