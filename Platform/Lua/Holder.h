#pragma once

#include "Platform/Lua/ClassInfo.h"
#include "Platform/Lua/Core.h"

#include "Platform/Engine/Ref.h"

#include <lua5.4/lua.hpp>

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace lua::detail {

// The body of every userdata that stands for a native object.
struct Holder {
    explicit Holder(const ClassInfo* info) : info(info) {}
    virtual ~Holder() = default;
    // The object as a pointer to info's type, or null once it is destroyed.
    virtual void* Get() const = 0;
    const ClassInfo* info;
};

// Process-lifetime objects owned elsewhere.
struct PointerHolder final : Holder {
    PointerHolder(const ClassInfo* info, void* object) : Holder(info), object(object) {}
    void* Get() const override { return object; }
    void* object;
};

// Objects created by Lua (or copied values): destroyed with their userdata.
template <class T> struct OwnedHolder final : Holder {
    template <class... A>
    explicit OwnedHolder(const ClassInfo* info, A&&... args)
        : Holder(info), value(std::forward<A>(args)...) {}
    void* Get() const override { return const_cast<std::remove_const_t<T>*>(&value); }
    T value;
};

// Engine objects: a weak handle, so the userdata turns into a dead handle when the object is destroyed.
// A loose object in shared ownership (a material, a mesh) is also kept alive by its userdata.
struct ObjectHolder final : Holder {
    ObjectHolder(const ClassInfo* info, void* object, engine::Object* base, std::shared_ptr<const void> owner)
        : Holder(info), object(object), ref(base), owner(std::move(owner)) {}
    void* Get() const override { return ref.Get() ? object : nullptr; }
    void* object;
    engine::Ref<engine::Object> ref;
    std::shared_ptr<const void> owner;
};

// A share of an object made for shared ownership (std::enable_shared_from_this), or null.
template <class T> std::shared_ptr<const void> ShareFromThis(T* object) {
    if constexpr (requires { object->weak_from_this(); }) {
        return object->weak_from_this().lock();
    } else {
        return nullptr;
    }
}

// The owner a new handle keeps: only for classes that ask script handles to co-own their objects
// by declaring `static constexpr bool kScriptsCoOwn = true`; every other handle stays weak.
template <class T> std::shared_ptr<const void> SharedOwnerOf(T* object) {
    if constexpr (requires { requires T::kScriptsCoOwn; }) {
        return ShareFromThis(object);
    } else {
        return nullptr;
    }
}

// Makes the userdata at idx a co-owner of its object when it is not one yet.
void Adopt(lua_State* L, int idx, std::shared_ptr<const void> owner);
// The co-owner kept by the userdata at idx, or null.
std::shared_ptr<const void> OwnerAt(lua_State* L, int idx);

// Returns the holder at idx, or null when the value there is not one of ours.
Holder* ToHolder(lua_State* L, int idx);
// Pushes the metatable of a class.
void PushMetatable(lua_State* L, const ClassInfo* info);
// Pushes the cached userdata under key if it still stands for info's class; else returns false.
bool PushCached(lua_State* L, const void* key, const ClassInfo* info);
bool PushCachedId(lua_State* L, lua_Integer id, const ClassInfo* info);
// Stores the userdata at the top under the key in the identity cache.
void Cache(lua_State* L, const void* key);
void CacheId(lua_State* L, lua_Integer id);
// Removes cache entries whose objects are gone; returns how many.
int SweepCache(lua_State* L);

// Creates a userdata whose body is H constructed from args, with info's metatable.
template <class H, class... A> H* NewHolder(lua_State* L, const ClassInfo* info, A&&... args) {
    void* memory = lua_newuserdatauv(L, sizeof(H), 0);
    H* holder = new (memory) H(info, std::forward<A>(args)...);
    PushMetatable(L, info);
    lua_setmetatable(L, -2);
    return holder;
}

template <class T> ClassInfo& InfoOf(lua_State* L) {
    return Core::From(L).EnsureClass(typeid(T));
}

// The class to show an object as: its dynamic class when that is registered, else T's.
template <class T> std::pair<const ClassInfo*, void*> DynamicClass(lua_State* L, T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (ClassInfo* info = Core::From(L).FindClass(typeid(*object)); info && info->registered) {
            return {info, dynamic_cast<void*>(const_cast<std::remove_const_t<T>*>(object))};
        }
    }
    return {&InfoOf<std::remove_const_t<T>>(L), const_cast<std::remove_const_t<T>*>(object)};
}

} // namespace lua::detail
