#pragma once

#include "Platform/Lua/Any.h"
#include "Platform/Lua/Holder.h"
#include "Platform/Lua/Overload.h"
#include "Platform/Lua/TypeObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lua {

// The type object that a native parameter type stands for in the delegate families.
template <class T> const TypeObject& TypeObjectOf(lua_State* L) {
    using Kind = TypeObject::Kind;
    using P = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<P, bool>) {
        return TypeObject::Primitive(L, Kind::Boolean);
    } else if constexpr (std::is_integral_v<P>) {
        constexpr bool s = std::is_signed_v<P>;
        if constexpr (sizeof(P) == 1) {
            return TypeObject::Primitive(L, s ? Kind::SByte : Kind::Byte);
        } else if constexpr (sizeof(P) == 2) {
            return TypeObject::Primitive(L, s ? Kind::Int16 : Kind::UInt16);
        } else if constexpr (sizeof(P) == 4) {
            return TypeObject::Primitive(L, s ? Kind::Int32 : Kind::UInt32);
        } else {
            return TypeObject::Primitive(L, s ? Kind::Int64 : Kind::UInt64);
        }
    } else if constexpr (std::is_same_v<P, float>) {
        return TypeObject::Primitive(L, Kind::Single);
    } else if constexpr (std::is_same_v<P, double>) {
        return TypeObject::Primitive(L, Kind::Double);
    } else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view> ||
                         std::is_same_v<P, const char*>) {
        return TypeObject::Primitive(L, Kind::String);
    } else if constexpr (std::is_same_v<P, Any>) {
        return TypeObject::Primitive(L, Kind::Object);
    } else if constexpr (std::is_pointer_v<P>) {
        return TypeObject::ForClass(L, detail::InfoOf<std::remove_cv_t<std::remove_pointer_t<P>>>(L));
    } else {
        static_assert(std::is_class_v<P>, "no type object for this parameter type");
        return TypeObject::ForClass(L, detail::InfoOf<P>(L));
    }
}

namespace detail {

using TypeGetter = const TypeObject& (*)(lua_State*);

// A native method that scripts may bind to a delegate by name. Its call takes the object first
// unless it is static.
struct BindableMethod {
    std::string name;
    bool isStatic = false;
    std::vector<TypeGetter> params;
    std::unique_ptr<Overload> call;
};

template <class... A> std::vector<TypeGetter> TypeGetters(std::tuple<A...>*) {
    return {&TypeObjectOf<A>...};
}

template <class Tuple> struct WithoutFirst;
template <class First, class... Rest> struct WithoutFirst<std::tuple<First, Rest...>> {
    using Type = std::tuple<Rest...>;
};

void AddBindable(lua_State* L, ClassInfo& info, std::unique_ptr<BindableMethod> method);

} // namespace detail
} // namespace lua
