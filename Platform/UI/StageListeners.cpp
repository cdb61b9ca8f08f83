/*
 * Adds listeners to the current stage and keeps each type with its id, because removal needs both;
 * RemoveAll leaves the list empty for reuse.
 */
#include "Platform/UI/StageListeners.h"

#include "Platform/UI/Stage.h"

namespace ui {

void StageListeners::Add(std::string_view type, EventDispatcher::Listener listener) {
    std::string name(type);
    const EventDispatcher::ListenerId id = Stage::Instance().AddEventListener(name, std::move(listener));
    ids.emplace_back(std::move(name), id);
}

void StageListeners::RemoveAll() {
    for (const auto& [type, id] : ids)
        Stage::Instance().RemoveEventListener(type, id);
    ids.clear();
}

} // namespace ui
