#pragma once

#include "Platform/Engine/Object.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

// Weak handle to an engine object: tests false once the object is destroyed. Keep these across
// frames, never raw pointers.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object) {
        if (object)
            life = object->Life();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && life->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // True while the object lives and no Destroy request is pending for it.
    bool IsUsable() const {
        T* object = Get();
        return object && !object->IsDestroying();
    }

    void Reset() {
        target = nullptr;
        life.reset();
    }

    template <class U> bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

private:
    T* target = nullptr;
    std::shared_ptr<const ObjectLife> life;
};

} // namespace engine

template <class T> struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.Get()); }
};
