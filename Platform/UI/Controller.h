#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/UI/EventDispatcher.h"

#include <string>
#include <vector>

namespace ui {

// A named state of a component (an engine object, so that scripts hold it weakly): a list of pages, one of
// them selected. Selecting another page sends the changed event.
class Controller : public engine::Object, public EventDispatcher {
public:
    Controller(std::string name, std::vector<std::string> pages);

    const std::vector<std::string>& GetPages() const { return pages; }
    int GetPageCount() const { return static_cast<int>(pages.size()); }

    // -1 while there are no pages.
    int GetSelectedIndex() const { return selectedIndex; }
    // An index outside the pages is ignored.
    void SetSelectedIndex(int index);
    // Empty while there are no pages.
    std::string GetSelectedPage() const;
    // A name no page has is ignored.
    void SetSelectedPage(const std::string& page);

protected:
    bool CanDispatch() const override { return !IsDestroyed(); }
    std::string DispatcherName() const override { return GetName(); }

private:
    std::vector<std::string> pages;
    int selectedIndex = -1;
};

} // namespace ui
