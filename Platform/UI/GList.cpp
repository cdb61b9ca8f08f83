/*
 * Brings the items in line with a requested count, then stacks them and calls the renderer.
 * Surplus items are disposed from the end, and an index gets a new object only when its URL
 * differs from the stored one. The item vector and the container's children follow the same order,
 * so an index means the same in both.
 */
#include "Platform/UI/GList.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/UI/UIPackage.h"
#include "Platform/UI/UITexts.h"

#include <fmt/format.h>

namespace ui {

GList::GList() : container(std::make_shared<GComponent>()) {
    SetOpaque(true);
    AddChild(container);
}

void GList::SetNumItems(int count) {
    if (count > kMaxItems) {
        engine::LogSink::Write(engine::LogType::Error, fmt::format(fmt::runtime(texts::ErrTooManyItems),
                                                                   GetName(), count, kMaxItems));
        count = kMaxItems;
    }
    count = std::max(count, 0);
    while (GetNumItems() > count) {
        auto last = std::move(items.back());
        items.pop_back();
        container->RemoveChild(last.object.get(), true);
    }
    for (int index = 0; index < count; ++index) {
        const std::string url = UrlOf(index);
        // An unchanged URL keeps the object and its state, so repeating the same count mainly runs
        // layout and the renderer again.
        if (index < GetNumItems() && items[static_cast<size_t>(index)].url == url)
            continue;
        // An item that cannot be made keeps its place as an empty component.
        std::shared_ptr<GObject> object = url.empty() ? nullptr : UIPackage::CreateObjectFromURL(url);
        if (!object)
            object = std::make_shared<GComponent>();
        if (index < GetNumItems()) {
            // The old object leaves first, so the new one can take the same child index below.
            container->RemoveChild(items[static_cast<size_t>(index)].object.get(), true);
            items[static_cast<size_t>(index)] = Item{url, object};
        } else {
            items.push_back(Item{url, object});
        }
        container->AddChildAt(object, index);
    }
    Layout();
    if (!itemRenderer)
        return;
    // The renderer may change the list; it is told about the items there were when it started.
    const auto current = items;
    for (size_t index = 0; index < current.size(); ++index)
        itemRenderer(static_cast<int>(index), *current[index].object);
}

GObject* GList::GetItemAt(int index) const {
    return index < 0 || index >= GetNumItems() ? nullptr : items[static_cast<size_t>(index)].object.get();
}

std::string GList::UrlOf(int index) const {
    std::string url = itemProvider ? itemProvider(index) : std::string();
    return url.empty() ? defaultItem : url;
}

// Heights are read before the renderer runs. With heights 20, 30 and 10 and a gap of 5, y becomes
// 0, 25 and 60; x is left as it was.
void GList::Layout() {
    container->SetSize(GetWidth(), GetHeight());
    float y = 0.0f;
    for (const auto& item : items) {
        item.object->SetPosition(item.object->GetX(), y);
        y += item.object->GetHeight() + lineGap;
    }
}

} // namespace ui
