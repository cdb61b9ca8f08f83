#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

// How object references in component fields travel. A document names assets by location
// ({"asset": location}, resolved through AssetReferences). A live copy hands the very objects
// over through a table of its own ({"shared": index}), so the copies share them.
class FieldContext {
public:
    enum class Mode { Document, LiveCopy };
    explicit FieldContext(Mode mode = Mode::Document) : mode(mode) {}

    bool IsLiveCopy() const { return mode == Mode::LiveCopy; }

    // The stand-in for a held object: null for none, and in a document also for an object
    // that came from no asset location.
    nlohmann::json WriteShared(const std::shared_ptr<Object>& object);
    nlohmann::json WriteWeak(Object* object);

    // The object a stand-in names, of the field's type (or a subclass); throws on a bad stand-in,
    // an asset that is not found or an object of another type.
    std::shared_ptr<Object> ReadShared(const nlohmann::json& value, const std::type_info& type) const;
    Object* ReadWeak(const nlohmann::json& value, const std::type_info& type) const;

private:
    struct Held {
        std::shared_ptr<Object> strong;
        Ref<Object> weak;
    };
    nlohmann::json Name(const Object& object, Held held);
    // The held entry a stand-in names; null for a null stand-in.
    const Held* Find(const nlohmann::json& value, const std::type_info& type, Held& resolved) const;

    Mode mode;
    std::vector<Held> held;
};

} // namespace engine
