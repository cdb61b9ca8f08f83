#pragma once

#include "Platform/Engine/Object.h"

#include <cstdint>
#include <memory>

namespace render {

// Editor and save flags; carried for the content that sets them, nothing here acts on them.
enum class HideFlags : std::uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

// A render object (material, mesh, shader, sprite, texture) that several components and Lua may
// hold at once. Make it with std::make_shared; destroying it only marks it destroyed, and its
// users treat it as missing from then on.
class RenderObject : public engine::Object, public std::enable_shared_from_this<RenderObject> {
public:
    // A script's handle keeps a shared render object alive (the Lua binding's holder reads this).
    static constexpr bool kScriptsCoOwn = true;

    HideFlags GetHideFlags() const { return hideFlags; }
    void SetHideFlags(HideFlags value) { hideFlags = value; }

protected:
    using engine::Object::Object;

private:
    HideFlags hideFlags = HideFlags::None;
};

// The object, or null when it is missing or destroyed.
template <class T> T* Live(const std::shared_ptr<T>& object) {
    return object && !object->IsDestroyed() ? object.get() : nullptr;
}

// A share of the object when it is in shared ownership, else null.
template <class T> std::shared_ptr<T> ShareOf(T* object) {
    if (!object) {
        return nullptr;
    }
    std::shared_ptr<RenderObject> owner = object->weak_from_this().lock();
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

} // namespace render
