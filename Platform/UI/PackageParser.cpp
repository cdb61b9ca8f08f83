/*
 * Reads a package's JSON into a list of items and checks it strictly, so that what the object
 * builder later reads has the expected types. ParsePackageItems takes the entries one by one
 * through ReadItem, which picks the fields by item type and for components walks the whole
 * description with CheckFields, CheckComponent and CheckChildren. The atlas names are compared at
 * the end, when the full list is known. The first failure stops everything: its text goes into the
 * error parameter and no items are returned.
 */
#include "Platform/UI/PackageParser.h"

#include "Platform/UI/PackageLimits.h"
#include "Platform/UI/UITexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace ui {
namespace {

using json = nlohmann::json;

std::string Key(std::string_view key) {
    return std::string(key);
}

bool IsNumberPair(const json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

// The common fields of an object description, checked for their types.
bool CheckFields(const json& node, const std::string& owner, std::string& error) {
    const std::array numbers = {texts::KeyX, texts::KeyY, texts::KeyWidth, texts::KeyHeight, texts::KeyAlpha};
    const std::array pairs = {texts::KeyPivot, texts::KeyScale};
    const std::array flags = {texts::KeyVisible, texts::KeyTouchable};
    const std::array strings = {texts::KeyName,    texts::KeySrc,   texts::KeyUrl,
                                texts::KeyControl, texts::KeyTitle, texts::KeyText};
    // The message names the key and the owner. For nested children the owner is still the package
    // item, since CheckChildren passes it down unchanged.
    auto bad = [&](std::string_view key) {
        error = fmt::format(fmt::runtime(texts::DetailBadField), key, owner);
        return false;
    };
    // contains comes before operator[] here and below, because reading a missing key from a const
    // json object is undefined. A field given as null counts as present and is rejected.
    for (auto key : numbers)
        if (node.contains(key) && !node[Key(key)].is_number())
            return bad(key);
    for (auto key : pairs)
        if (node.contains(key) && !IsNumberPair(node[Key(key)]))
            return bad(key);
    for (auto key : flags)
        if (node.contains(key) && !node[Key(key)].is_boolean())
            return bad(key);
    for (auto key : strings)
        if (node.contains(key) && !node[Key(key)].is_string())
            return bad(key);
    return true;
}

bool IsText(const json& node, std::string_view key, bool required) {
    auto found = node.find(key);
    // A required text must be present and not empty. An optional one may be absent or empty, but
    // when present it must still be a string.
    return found == node.end() ? !required
                               : found->is_string() && (!required || !found->get<std::string>().empty());
}

bool IsNumber(const json& node, std::string_view key) {
    auto found = node.find(key);
    // Absence passes, since the builder puts 0 in place of the missing number.
    return found == node.end() || found->is_number();
}

bool IsController(const json& node) {
    if (!node.is_object() || !IsText(node, texts::KeyName, true) || !IsNumber(node, texts::KeySelected))
        return false;
    auto pages = node.find(texts::KeyPages);
    // The list of pages has to be there but may be empty, as all_of is true for an empty range.
    return pages != node.end() && pages->is_array() &&
           std::all_of(pages->begin(), pages->end(), [](const json& page) { return page.is_string(); });
}

bool IsTransitionItem(const json& node) {
    if (!node.is_object() || !IsText(node, texts::KeyTarget, false))
        return false;
    auto property = node.find(texts::KeyProperty);
    if (property == node.end() || !property->is_string())
        return false;
    const std::string name = property->get<std::string>();
    // The builder turns a name it does not know into alpha, so a misspelt property has to be
    // caught here.
    if (name != texts::PropertyAlpha && name != texts::PropertyX && name != texts::PropertyY)
        return false;
    const std::array numbers = {texts::KeyFrom, texts::KeyTo, texts::KeyDuration, texts::KeyDelay};
    return std::all_of(numbers.begin(), numbers.end(), [&](auto key) { return IsNumber(node, key); });
}

bool IsTransition(const json& node) {
    if (!node.is_object() || !IsText(node, texts::KeyName, true))
        return false;
    auto items = node.find(texts::KeyItems);
    return items != node.end() && items->is_array() &&
           std::all_of(items->begin(), items->end(), IsTransitionItem);
}

// A component's control kind, controllers and transitions.
bool CheckComponent(const json& node, const std::string& owner, std::string& error) {
    auto control = node.find(texts::KeyControl);
    if (control != node.end()) {
        // get throws when the value is not a string, so CheckFields, which covers this key, must
        // have passed for the same node before this is called.
        const std::string kind = control->get<std::string>();
        if (kind != texts::ControlButton && kind != texts::ControlList) {
            error = fmt::format(fmt::runtime(texts::DetailBadControl), owner, kind);
            return false;
        }
    }
    auto check = [&](std::string_view key, bool (*valid)(const json&)) {
        auto list = node.find(key);
        // A missing list is accepted, and so is an empty one; otherwise one bad entry rejects the
        // component.
        return list == node.end() || (list->is_array() && std::all_of(list->begin(), list->end(), valid));
    };
    if (!check(texts::KeyControllers, IsController) || !check(texts::KeyTransitions, IsTransition)) {
        error = fmt::format(fmt::runtime(texts::DetailBadState), owner);
        return false;
    }
    return true;
}

bool CheckChildren(const json& node, const std::string& owner, int depth, std::string& error) {
    if (!node.contains(texts::KeyChildren))
        return true;
    // The item itself is at depth 0, so with a limit of 32 the deepest node that may hold children
    // is at 31 and its children are at 32, the last depth the builder accepts. An empty list at
    // depth 32 is refused too. Only inline children are counted; references are not followed here,
    // so the builder keeps its own count.
    if (depth >= MaxComponentNesting) {
        error = fmt::format(fmt::runtime(texts::ErrNestingTooDeep), owner, MaxComponentNesting);
        return false;
    }
    const json& children = node[Key(texts::KeyChildren)];
    if (!children.is_array()) {
        error = fmt::format(fmt::runtime(texts::DetailBadField), texts::KeyChildren, owner);
        return false;
    }
    for (const json& child : children) {
        const bool typed =
            child.is_object() && child.contains(texts::KeyType) && child[Key(texts::KeyType)].is_string();
        const std::string type = typed ? child[Key(texts::KeyType)].get<std::string>() : std::string();
        const bool known = type == texts::TypeImage || type == texts::TypeLoader ||
                           type == texts::TypeGraph || type == texts::TypeRichText ||
                           type == texts::TypeComponent;
        if (!known) {
            error = fmt::format(fmt::runtime(texts::DetailBadChild), owner);
            return false;
        }
        // Has to run before CheckComponent, which relies on the control field being a string.
        if (!CheckFields(child, owner, error))
            return false;
        if (type == texts::TypeComponent && !CheckComponent(child, owner, error))
            return false;
        // Only components may hold children; the builder would not read them on other types.
        if (child.contains(texts::KeyChildren) && type != texts::TypeComponent) {
            error = fmt::format(fmt::runtime(texts::DetailBadChild), owner);
            return false;
        }
        // Runs for each child type, but returns at once where there are no children.
        if (!CheckChildren(child, owner, depth + 1, error))
            return false;
    }
    return true;
}

std::optional<PackageItemType> ItemType(const std::string& type) {
    if (type == texts::TypeAtlas)
        return PackageItemType::Atlas;
    if (type == texts::TypeImage)
        return PackageItemType::Image;
    if (type == texts::TypeSound)
        return PackageItemType::Sound;
    if (type == texts::TypeSkeleton)
        return PackageItemType::Skeleton;
    if (type == texts::TypeComponent)
        return PackageItemType::Component;
    return std::nullopt;
}

std::string StringField(const json& node, std::string_view key) {
    auto found = node.find(key);
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<render::RectInt> ReadRect(const json& value) {
    if (!value.is_array() || value.size() != 4)
        return std::nullopt;
    // Whole numbers that fit an int: larger ones would wrap into small, plausible values.
    constexpr auto kLowest = static_cast<int64_t>(std::numeric_limits<int>::min());
    constexpr auto kHighest = static_cast<int64_t>(std::numeric_limits<int>::max());
    for (const json& each : value) {
        // A large unsigned value has to be refused before it is read as int64_t, where it could
        // turn negative and pass the range check: 18446744073709551615 would come out as -1.
        if (each.is_number_unsigned() && each.get<uint64_t>() > static_cast<uint64_t>(kHighest))
            return std::nullopt;
        // Floating-point numbers are refused even when whole, so 1.0 is not accepted for 1. After
        // this check the reads as int below lose nothing.
        if (!each.is_number_integer() || each.get<int64_t>() < kLowest || each.get<int64_t>() > kHighest)
            return std::nullopt;
    }
    render::RectInt rect{value[0].get<int>(), value[1].get<int>(), value[2].get<int>(), value[3].get<int>()};
    // A negative x or y and a width or height of 0 are allowed; only negative sizes are refused.
    if (rect.width < 0 || rect.height < 0)
        return std::nullopt;
    return rect;
}

bool ReadItem(const json& node, PackageItem& item, std::string& error) {
    // The name is settled first because the later messages quote it.
    if (!node.is_object() || StringField(node, texts::KeyName).empty()) {
        error = std::string(texts::DetailItemNoName);
        return false;
    }
    item.name = StringField(node, texts::KeyName);
    const std::string typeName = StringField(node, texts::KeyType);
    const auto type = ItemType(typeName);
    if (!type) {
        error = fmt::format(fmt::runtime(texts::DetailUnknownType), item.name, typeName);
        return false;
    }
    item.type = *type;
    switch (item.type) {
    case PackageItemType::Atlas:
    case PackageItemType::Sound:
    case PackageItemType::Skeleton:
        item.file = StringField(node, texts::KeyFile);
        item.assetType = StringField(node, texts::KeyAssetType);
        // The asset type may stay empty, but without a file there would be nothing to load.
        if (item.file.empty()) {
            error = fmt::format(fmt::runtime(texts::DetailNoFile), item.name);
            return false;
        }
        return true;
    case PackageItemType::Image:
        item.atlas = StringField(node, texts::KeyAtlas);
        if (item.atlas.empty()) {
            error = fmt::format(fmt::runtime(texts::DetailNoAtlas), item.name);
            return false;
        }
        // The rectangle is optional. An absent one leaves the field empty without an error, while
        // one that is present but malformed fails the item; the nine-slice grid below works the
        // same way.
        if (node.contains(texts::KeyRect)) {
            item.rect = ReadRect(node[Key(texts::KeyRect)]);
            if (!item.rect) {
                error = fmt::format(fmt::runtime(texts::DetailBadRect), item.name);
                return false;
            }
        }
        if (node.contains(texts::KeyScale9Grid)) {
            item.scale9Grid = ReadRect(node[Key(texts::KeyScale9Grid)]);
            if (!item.scale9Grid) {
                error = fmt::format(fmt::runtime(texts::DetailBadGrid), item.name);
                return false;
            }
        }
        if (node.contains(texts::KeyRotated)) {
            const json& rotated = node[Key(texts::KeyRotated)];
            if (!rotated.is_boolean()) {
                error = fmt::format(fmt::runtime(texts::DetailBadGrid), item.name);
                return false;
            }
            item.rotated = rotated.get<bool>();
        }
        return true;
    case PackageItemType::Component:
        // A copy of the whole node, since the parsed document is gone once ParsePackageItems
        // returns and the builder reads the description later.
        item.description = node;
        // The checks stop at the first failure and must keep this order, as CheckComponent depends
        // on the types CheckFields has confirmed.
        return CheckFields(node, item.name, error) && CheckComponent(node, item.name, error) &&
               CheckChildren(node, item.name, 0, error);
    }
    return false;
}

// Takes two passes, so an image may be listed before its atlas. Only atlas items are collected,
// which means an image that names a sound or another image fails as well.
bool CheckAtlasNames(const std::vector<PackageItem>& items, std::string& error) {
    std::unordered_set<std::string> atlases;
    for (const auto& item : items)
        if (item.type == PackageItemType::Atlas)
            atlases.insert(item.name);
    for (const auto& item : items) {
        if (item.type == PackageItemType::Image && !atlases.contains(item.atlas)) {
            error = fmt::format(fmt::runtime(texts::DetailNoAtlas), item.name);
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::vector<PackageItem>> ParsePackageItems(std::span<const uint8_t> bytes,
                                                          std::string& error) {
    // With exceptions turned off, malformed or empty input gives a discarded value instead of
    // throwing. That value is not an object, so the next check reports it.
    const json document = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!document.is_object()) {
        error = std::string(texts::DetailNotObject);
        return std::nullopt;
    }
    auto list = document.find(texts::KeyItems);
    if (list == document.end() || !list->is_array()) {
        error = std::string(texts::DetailNoItems);
        return std::nullopt;
    }
    std::vector<PackageItem> items;
    std::unordered_set<std::string> names;
    for (const json& node : *list) {
        PackageItem item;
        if (!ReadItem(node, item, error))
            return std::nullopt;
        // Names are unique across all item types: an atlas and an image both called "hud" are
        // refused. The set stores its own copy of the name, so the item can be moved into the list
        // afterwards.
        if (!names.insert(item.name).second) {
            error = fmt::format(fmt::runtime(texts::DetailDuplicateItem), item.name);
            return std::nullopt;
        }
        items.push_back(std::move(item));
    }
    if (!CheckAtlasNames(items, error))
        return std::nullopt;
    // An empty item list is a valid result and gives an empty vector, which callers can tell from
    // the nullopt of a failure.
    return items;
}

} // namespace ui
