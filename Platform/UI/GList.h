#pragma once

#include "Platform/UI/GComponent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// A list: a component whose items sit in its container, stacked from the top with a gap between them.
// Setting the item count creates or disposes items: each index takes the object that the item
// provider names by URL (the default item when there is no provider or it gives nothing), and the
// item renderer is told about every index.
class GList : public GComponent {
public:
    using ItemProvider = std::function<std::string(int index)>;
    using ItemRenderer = std::function<void(int index, GObject& item)>;

    GList();

    // The component the items are children of.
    GComponent& GetContainer() const { return *container; }

    const std::string& GetDefaultItem() const { return defaultItem; }
    void SetDefaultItem(std::string url) { defaultItem = std::move(url); }
    void SetItemProvider(ItemProvider provider) { itemProvider = std::move(provider); }
    void SetItemRenderer(ItemRenderer renderer) { itemRenderer = std::move(renderer); }
    float GetLineGap() const { return lineGap; }
    void SetLineGap(float value) { lineGap = value; }

    int GetNumItems() const { return static_cast<int>(items.size()); }
    // Negative counts give 0; counts above kMaxItems are cut to it (with an error logged).
    void SetNumItems(int count);
    GObject* GetItemAt(int index) const;

    static constexpr int kMaxItems = 10000;

private:
    struct Item {
        std::string url;
        std::shared_ptr<GObject> object;
    };
    std::string UrlOf(int index) const;
    void Layout();

    std::shared_ptr<GComponent> container;
    std::vector<Item> items;
    std::string defaultItem;
    ItemProvider itemProvider;
    ItemRenderer itemRenderer;
    float lineGap = 0.0f;
};

} // namespace ui
