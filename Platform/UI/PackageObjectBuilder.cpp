/*
 * Turns the JSON description of a package item into a live tree of UI objects. BuildItem creates
 * the object of an item, AddChildren and BuildChild recurse through its children, and Resolve
 * leads from a source name to another item, perhaps in another package. A depth count passes
 * through the whole recursion and ends it, also where components refer to each other in a circle.
 * Number, Flag, Text and Pair read leniently: a missing or mistyped value gives a default instead
 * of an error.
 */
#include "Platform/UI/PackageObjectBuilder.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/UI/GButton.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/GImage.h"
#include "Platform/UI/GList.h"
#include "Platform/UI/GLoader.h"
#include "Platform/UI/GRichTextField.h"
#include "Platform/UI/PackageLimits.h"
#include "Platform/UI/UIPackage.h"
#include "Platform/UI/UITexts.h"

#include <fmt/format.h>

namespace ui {
namespace {

using json = nlohmann::json;

float Number(const json& node, std::string_view key, float fallback) {
    auto found = node.find(key);
    return found != node.end() && found->is_number() ? found->get<float>() : fallback;
}

bool Flag(const json& node, std::string_view key, bool fallback) {
    auto found = node.find(key);
    return found != node.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

std::string Text(const json& node, std::string_view key) {
    auto found = node.find(key);
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Both entries must be numbers or the whole pair falls back, so [0.5] or [0.5, "a"] never changes
// just one axis.
glm::vec2 Pair(const json& node, std::string_view key, glm::vec2 fallback) {
    auto found = node.find(key);
    if (found == node.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number())
        return fallback;
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

void LogError(std::string_view format, const auto&... args) {
    // The format arrives as an ordinary parameter, so it needs fmt::runtime and is checked against
    // its arguments only when the message is written.
    engine::LogSink::Write(engine::LogType::Error, fmt::format(fmt::runtime(format), args...));
}

// Position, size (when given), pivot, scale, alpha, visibility and touchability of a description.
void ApplyFields(GObject& object, const json& node) {
    if (node.contains(texts::KeyName))
        object.SetName(Text(node, texts::KeyName));
    // The object's current values are the fallbacks, so absent fields change nothing. A referenced
    // component passes through here twice, first with its item's description and then with the
    // referring child's node: an item of 100 by 40 that is referred to with width 200 is set to
    // 200 by 40.
    object.SetPosition(Number(node, texts::KeyX, object.GetX()), Number(node, texts::KeyY, object.GetY()));
    object.SetSize(Number(node, texts::KeyWidth, object.GetWidth()),
                   Number(node, texts::KeyHeight, object.GetHeight()));
    const glm::vec2 pivot = Pair(node, texts::KeyPivot, object.GetPivot());
    object.SetPivot(pivot.x, pivot.y);
    const glm::vec2 scale = Pair(node, texts::KeyScale, object.GetScale());
    object.SetScale(scale.x, scale.y);
    object.SetAlpha(Number(node, texts::KeyAlpha, object.GetAlpha()));
    object.SetVisible(Flag(node, texts::KeyVisible, object.IsVisible()));
    object.SetTouchable(Flag(node, texts::KeyTouchable, object.IsTouchable()));
    // Title and text apply only to the classes that have them, and only when the key is present,
    // so a referring node without a title keeps the one from the item.
    if (auto* button = dynamic_cast<GButton*>(&object); button && node.contains(texts::KeyTitle))
        button->SetTitle(Text(node, texts::KeyTitle));
    if (auto* field = dynamic_cast<GRichTextField*>(&object); field && node.contains(texts::KeyText))
        field->SetText(Text(node, texts::KeyText));
}

std::shared_ptr<GComponent> MakeComponent(const json& node) {
    const std::string control = Text(node, texts::KeyControl);
    if (control == texts::ControlButton)
        return std::make_shared<GButton>();
    if (control == texts::ControlList)
        return std::make_shared<GList>();
    return std::make_shared<GComponent>();
}

TransitionItem::Property PropertyOf(const std::string& name) {
    if (name == texts::PropertyX)
        return TransitionItem::Property::X;
    if (name == texts::PropertyY)
        return TransitionItem::Property::Y;
    // Any other name ends up as alpha; the package parser rejects names outside the three it
    // knows.
    return TransitionItem::Property::Alpha;
}

// Controllers and transitions, once the children they address exist.
void ApplyStates(GComponent& component, const json& node) {
    auto controllers = node.find(texts::KeyControllers);
    if (controllers != node.end() && controllers->is_array()) {
        for (const json& each : *controllers) {
            std::vector<std::string> pages;
            // value() throws on anything but an object, so the entries must have passed the
            // parser's checks. A page that is not a string becomes an empty name instead of being
            // skipped, which keeps the indexes of later pages.
            for (const json& page : each.value(std::string(texts::KeyPages), json::array()))
                pages.push_back(page.is_string() ? page.get<std::string>() : std::string());
            Controller* controller = component.AddController(Text(each, texts::KeyName), std::move(pages));
            // Without a selected field this is page 0, and a fraction is cut off: 1.9 selects page
            // 1.
            controller->SetSelectedIndex(static_cast<int>(Number(each, texts::KeySelected, 0.0f)));
        }
    }
    auto transitions = node.find(texts::KeyTransitions);
    if (transitions == node.end() || !transitions->is_array())
        return;
    for (const json& each : *transitions) {
        std::vector<TransitionItem> items;
        for (const json& entry : each.value(std::string(texts::KeyItems), json::array())) {
            TransitionItem item;
            item.target = Text(entry, texts::KeyTarget);
            item.property = PropertyOf(Text(entry, texts::KeyProperty));
            item.from = Number(entry, texts::KeyFrom, 0.0f);
            item.to = Number(entry, texts::KeyTo, 0.0f);
            item.duration = Number(entry, texts::KeyDuration, 0.0f);
            item.delay = Number(entry, texts::KeyDelay, 0.0f);
            items.push_back(std::move(item));
        }
        component.AddTransition(Text(each, texts::KeyName), std::move(items));
    }
}

class Builder {
public:
    std::shared_ptr<GObject> BuildItem(const UIPackage& package, const PackageItem& item, int depth) {
        if (item.type == PackageItemType::Image) {
            auto image = std::make_shared<GImage>();
            image->SetName(item.name);
            image->SetRegion(package.GetImageRegion(item));
            image->SetNativeSize();
            return image;
        }
        if (item.type != PackageItemType::Component) {
            LogError(texts::ErrItemNotCreatable, item.name, package.GetName());
            return nullptr;
        }
        if (depth > MaxComponentNesting) {
            LogError(texts::ErrNestingTooDeep, item.name, MaxComponentNesting);
            return nullptr;
        }
        auto component = MakeComponent(item.description);
        ApplyFields(*component, item.description);
        AddChildren(*component, package, item.description, depth);
        ApplyStates(*component, item.description);
        return component;
    }

private:
    void AddChildren(GComponent& parent, const UIPackage& package, const json& node, int depth) {
        auto children = node.find(texts::KeyChildren);
        if (children == node.end() || !children->is_array())
            return;
        for (const json& child : *children) {
            // A child that could not be built is left out, and the siblings after it move up by
            // one place.
            if (auto object = BuildChild(package, child, depth + 1))
                parent.AddChild(std::move(object));
        }
    }

    std::shared_ptr<GObject> BuildChild(const UIPackage& package, const json& node, int depth) {
        const std::string type = Text(node, texts::KeyType);
        std::shared_ptr<GObject> object;
        if (type == texts::TypeImage)
            object = BuildImage(package, node);
        else if (type == texts::TypeLoader)
            object = BuildLoader(node);
        else if (type == texts::TypeGraph)
            object = std::make_shared<GGraph>();
        else if (type == texts::TypeRichText)
            object = std::make_shared<GRichTextField>();
        else if (type == texts::TypeComponent)
            object = BuildComponent(package, node, depth);
        // Fields are applied after the object is complete, so they override what building it has
        // set, such as an image's native size.
        if (object)
            ApplyFields(*object, node);
        return object;
    }

    std::shared_ptr<GObject> BuildImage(const UIPackage& package, const json& node) {
        auto image = std::make_shared<GImage>();
        const auto [owner, item] = Resolve(package, Text(node, texts::KeySrc));
        // An unresolved source or one of another type still yields an image, only without a
        // region, so the child keeps its place among its siblings. The region is asked of the
        // owner, which for a URL may be a package other than the one being built.
        if (item && item->type == PackageItemType::Image) {
            image->SetRegion(owner->GetImageRegion(*item));
            image->SetNativeSize();
        }
        return image;
    }

    std::shared_ptr<GObject> BuildLoader(const json& node) {
        auto loader = std::make_shared<GLoader>();
        loader->SetURL(Text(node, texts::KeyUrl));
        return loader;
    }

    std::shared_ptr<GObject> BuildComponent(const UIPackage& package, const json& node, int depth) {
        // The root item has depth 0 and each level of children adds one. With a limit of 32, a
        // component at depth 32 is still built and one at 33 is dropped, which also stops a
        // component that contains itself.
        if (depth > MaxComponentNesting) {
            LogError(texts::ErrNestingTooDeep, Text(node, texts::KeyName), MaxComponentNesting);
            return nullptr;
        }
        const std::string source = Text(node, texts::KeySrc);
        // Without a source the node itself describes the component, and its own control kind,
        // children and states are used. With a source those come from the referenced item, and the
        // node adds only what ApplyFields reads.
        if (source.empty()) {
            auto component = MakeComponent(node);
            AddChildren(*component, package, node, depth);
            ApplyStates(*component, node);
            return component;
        }
        const auto [owner, item] = Resolve(package, source);
        // A plain empty component stands in for the target, so the node's position, size and name
        // still have an object to apply to.
        if (!item || item->type != PackageItemType::Component)
            return std::make_shared<GComponent>();
        // The owner goes along, so plain source names inside the item are looked up in its own
        // package. The depth is passed on unchanged, as following a reference adds no level by
        // itself.
        return BuildItem(*owner, *item, depth);
    }

    // A source is an item of this package or a "ui://" reference; logs when it names nothing.
    std::pair<const UIPackage*, const PackageItem*> Resolve(const UIPackage& package,
                                                            const std::string& source) {
        // An empty source means that none was given, which is not logged as an error.
        if (source.empty())
            return {nullptr, nullptr};
        if (source.starts_with(texts::UrlScheme)) {
            const auto [owner, item] = UIPackage::GetItemByURL(source);
            if (!item)
                LogError(texts::ErrBadUrl, source);
            return {owner, item};
        }
        const PackageItem* item = package.GetItem(source);
        if (!item)
            LogError(texts::ErrItemMissing, source, package.GetName());
        return {&package, item};
    }
};

} // namespace

std::shared_ptr<GObject> BuildPackageObject(const UIPackage& package, const PackageItem& item) {
    // A fresh build starts at depth 0, the same starting point the parser uses for its nesting
    // check.
    return Builder().BuildItem(package, item, 0);
}

} // namespace ui
