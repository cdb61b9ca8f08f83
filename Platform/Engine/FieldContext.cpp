#include "Platform/Engine/FieldContext.h"

#include "Platform/Engine/AssetReferences.h"
#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/TypeName.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

nlohmann::json FieldContext::Name(const Object& object, Held entry) {
    if (IsLiveCopy()) {
        held.push_back(std::move(entry));
        // The entry has just been appended, so its index is the size minus one: the first object
        // gets 0, the second 1.
        return {{texts::kKeyShared, held.size() - 1}};
    }
    std::string location = AssetReferences::LocationOf(object);
    if (location.empty())
        return nullptr;
    return {{texts::kKeyAsset, std::move(location)}};
}

nlohmann::json FieldContext::WriteShared(const std::shared_ptr<Object>& object) {
    if (!object)
        return nullptr;
    return Name(*object, {object, Ref<Object>(object.get())});
}

nlohmann::json FieldContext::WriteWeak(Object* object) {
    if (!object || object->IsDestroyed())
        return nullptr;
    // No strong pointer is stored, so the table does not keep the object alive, and ReadShared on
    // this entry gives null.
    return Name(*object, {nullptr, Ref<Object>(object)});
}

// The result points either into the held table or at the caller's resolved, so resolved has to
// outlive its use.
const FieldContext::Held* FieldContext::Find(const nlohmann::json& value, const std::type_info& type,
                                             Held& resolved) const {
    if (value.is_null())
        return nullptr;
    if (value.is_object() && value.size() == 1) {
        auto asset = value.find(texts::kKeyAsset);
        if (asset != value.end() && asset->is_string()) {
            const std::string location = asset->get<std::string>();
            resolved.strong = AssetReferences::Resolve(location, type);
            if (!resolved.strong)
                throw std::runtime_error(
                    fmt::format(fmt::runtime(texts::kAssetNotFound), location, DemangledName(type)));
            resolved.weak = resolved.strong.get();
            return &resolved;
        }
        auto shared = value.find(texts::kKeyShared);
        // The index must be unsigned and below the table size: with two held entries 0 and 1 are
        // accepted, while 2 and -1 fall through to the throw.
        if (IsLiveCopy() && shared != value.end() && shared->is_number_unsigned() &&
            shared->get<size_t>() < held.size())
            return &held[shared->get<size_t>()];
    }
    throw std::runtime_error(std::string(texts::kBadObjectField));
}

std::shared_ptr<Object> FieldContext::ReadShared(const nlohmann::json& value,
                                                 const std::type_info& type) const {
    Held resolved;
    const Held* entry = Find(value, type, resolved);
    return entry ? entry->strong : nullptr;
}

Object* FieldContext::ReadWeak(const nlohmann::json& value, const std::type_info& type) const {
    Held resolved;
    const Held* entry = Find(value, type, resolved);
    // The local strong reference to a resolved asset ends here, so the raw pointer stays valid
    // only while something else owns the asset.
    return entry ? entry->weak.Get() : nullptr;
}

} // namespace engine
