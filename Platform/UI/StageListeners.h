#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/UI/EventContext.h"
#include "Platform/UI/EventDispatcher.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

// Stage listeners that a component holds while it is enabled. Each calls the component's handler
// only while the component lives; RemoveAll takes them all off the stage.
class StageListeners {
public:
    template <class C> void Add(C& owner, std::string_view type, void (C::*handler)(EventContext&)) {
        const engine::Ref<C> self(&owner);
        Add(type, [self, handler](EventContext& context) {
            if (C* live = self.Get())
                (live->*handler)(context);
        });
    }
    void Add(std::string_view type, EventDispatcher::Listener listener);
    void RemoveAll();

private:
    std::vector<std::pair<std::string, EventDispatcher::ListenerId>> ids;
};

} // namespace ui
