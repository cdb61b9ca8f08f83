#pragma once

#include "Platform/Lua/Callback.h"

#include <string_view>
#include <vector>

namespace lua {

using TypeList = std::vector<const TypeObject*>;

// Delegates of a delegate type bound to a method registered as bindable (Class::Bindable,
// Class::BindableStatic). The static form searches a class type for a static method; the target
// form searches the target's run-time class, then its bases, for an instance method (a method of a
// class hides one of a base with the same parameter types) and the delegate holds the target. With
// parameter types, the method is the one with exactly those; without, the only one of that name.
// A missing method, several of that name, or one that does not fit the delegate type throw
// ArgumentError.
Callback BindStaticMethod(lua_State* L, const TypeObject& delegateType, const TypeObject& classType,
                          std::string_view methodName, const TypeList& paramTypes);
Callback BindTargetMethod(lua_State* L, const TypeObject& delegateType, const Any& target,
                          std::string_view methodName, const TypeList& paramTypes);

} // namespace lua
