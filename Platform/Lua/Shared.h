#pragma once

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Names.h"
#include "Platform/Lua/Overload.h"

#include <memory>
#include <type_traits>

namespace lua {

// Native.<name>(args...) for a class in shared ownership: the object is made by
// std::make_shared, so native code can share it with the script that made it.
template <class T, class... A> void SharedConstructor(lua_State* L) {
    auto overload = detail::MakeFunction([](A... args) { return std::make_shared<T>(std::move(args)...); }, 2,
                                         MemberDoc::Kind::Constructor, "");
    overload->doc = detail::CallDoc<T, A...>(MemberDoc::Kind::Constructor, "");
    detail::AddOverload(L, detail::InfoOf<T>(L), detail::Table::Constructors, "", std::move(overload));
}

} // namespace lua
