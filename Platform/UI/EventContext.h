#pragma once

#include <any>
#include <string>

namespace ui {

class GObject;

// What a listener receives: the object that dispatched, the event name and its data.
struct EventContext {
    GObject* sender = nullptr;
    std::string type;
    std::any data;
};

} // namespace ui
