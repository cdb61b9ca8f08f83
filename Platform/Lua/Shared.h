#pragma once

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Names.h"
#include "Platform/Lua/Overload.h"

#include <memory>
#include <type_traits>

namespace lua {

// Engine objects in shared ownership. Pushing one makes its userdata a co-owner, so the object
// lives while Lua or native code holds it; destroying it still turns the userdata into a dead
// handle. Taking one from Lua gives native code its own share; nil is null.
template <class T> struct Value<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<engine::Object, T>>> {
    using Plain = std::remove_const_t<T>;

    static int Score(lua_State* L, int idx) { return lua_isnil(L, idx) ? 1 : Value<Plain>::Score(L, idx); }
    static std::shared_ptr<T> Get(lua_State* L, int idx) {
        if (lua_isnil(L, idx)) {
            return nullptr;
        }
        Plain& object = Value<Plain>::Get(L, idx);
        std::shared_ptr<const void> owner = detail::OwnerAt(L, idx);
        if (!owner) {
            owner = detail::SharedOwnerOf(&object);
        }
        if (!owner) {
            throw ArgumentError(Format(names::kNotShared, idx));
        }
        return std::shared_ptr<T>(owner, &object);
    }
    static void Push(lua_State* L, const std::shared_ptr<T>& object) {
        Value<Plain>::PushPointer(L, const_cast<Plain*>(object.get()));
        if (object) {
            detail::Adopt(L, -1, object);
        }
    }
    static std::string Doc() { return Value<Plain>::Doc() + "?"; }
};

// Native.<name>(args...) for a class in shared ownership: the object is made by
// std::make_shared, so native code can share it with the script that made it.
template <class T, class... A> void SharedConstructor(lua_State* L) {
    auto overload = detail::MakeFunction([](A... args) { return std::make_shared<T>(std::move(args)...); }, 2,
                                         MemberDoc::Kind::Constructor, "");
    overload->doc = detail::CallDoc<T, A...>(MemberDoc::Kind::Constructor, "");
    detail::AddOverload(L, detail::InfoOf<T>(L), detail::Table::Constructors, "", std::move(overload));
}

} // namespace lua
