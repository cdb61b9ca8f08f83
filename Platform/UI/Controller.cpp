/*
 * Keeps one page of a list selected and announces changes. Selection by name is turned into an
 * index and goes through SetSelectedIndex, which ignores an unchanged or invalid index.
 */
#include "Platform/UI/Controller.h"

#include "Platform/UI/UITexts.h"

#include <algorithm>

namespace ui {

// The this-> matters: the parameter of the same name has already been moved from.
Controller::Controller(std::string name, std::vector<std::string> pages)
    : engine::Object(std::move(name)), pages(std::move(pages)), selectedIndex(this->pages.empty() ? -1 : 0) {}

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= GetPageCount() || index == selectedIndex)
        return;
    // Stored before the event, so that listeners read the new page.
    selectedIndex = index;
    DispatchEvent(std::string(texts::EventControllerChanged));
}

std::string Controller::GetSelectedPage() const {
    return selectedIndex < 0 ? std::string() : pages[static_cast<size_t>(selectedIndex)];
}

void Controller::SetSelectedPage(const std::string& page) {
    // If pages share a name, the first one is selected.
    auto found = std::find(pages.begin(), pages.end(), page);
    if (found != pages.end())
        SetSelectedIndex(static_cast<int>(found - pages.begin()));
}

} // namespace ui
