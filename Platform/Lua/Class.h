#pragma once

#include "Platform/Lua/Bindable.h"
#include "Platform/Lua/ClassSetup.h"
#include "Platform/Lua/DocDefault.h"
#include "Platform/Lua/Overload.h"

#include <lua5.4/lua.hpp>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace lua {

// Reference classes keep identity (one userdata per object); value types (vectors, colours,
// rects) are copied into a fresh userdata each time they cross.
enum class Semantics { Reference, Value };

namespace detail {
template <class ConstructedT, class... A> struct ConstructorOverload final : Overload {
    ConstructorOverload() { arity = 1 + Consumed<A...>(); }
    int Score(lua_State* L) const override { return ScoreParams<A...>(L, 2); }
    int Call(lua_State* L) const override {
        const ClassInfo* info = &InfoOf<ConstructedT>(L);
        int extra = Invoke<void, A...>(L, 2, [&](auto&&... args) {
            auto* holder =
                NewHolder<OwnedHolder<ConstructedT>>(L, info, std::forward<decltype(args)>(args)...);
            if (!info->valueType) {
                Cache(L, &holder->value);
            }
        });
        return 1 + extra;
    }
};

// A callable bound as a method takes the object first; scripts pass it with the colon, so the
// annotations leave it out.
inline std::unique_ptr<Overload> WithoutSelf(std::unique_ptr<Overload> overload) {
    if (!overload->doc.params.empty()) {
        overload->doc.params.erase(overload->doc.params.begin());
    }
    return overload;
}

template <class T>
using FirstParam = std::remove_cvref_t<std::remove_pointer_t<
    std::remove_cvref_t<std::tuple_element_t<0, typename Signature<std::decay_t<T>>::Args>>>>;
} // namespace detail

// Registers a native class under Native.<name>, one line per member. Base, when given, is a
// registered base class whose members the class inherits.
template <class T, class Base = void> class Class {
public:
    Class(lua_State* L, const std::string& name, Semantics semantics = Semantics::Reference)
        : L(L), info(detail::InfoOf<T>(L)) {
        detail::SetUpClass(L, info, name, semantics == Semantics::Value);
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            detail::SetBase(L, info, detail::InfoOf<Base>(L), [](void* object) -> void* {
                return static_cast<Base*>(static_cast<T*>(object));
            });
        }
    }

    // Native.<name>(args...) makes an object owned by its userdata.
    template <class... A> Class& Constructor() {
        auto overload = std::make_unique<detail::ConstructorOverload<T, A...>>();
        overload->doc = detail::CallDoc<T, A...>(MemberDoc::Kind::Constructor, "");
        detail::AddOverload(L, info, detail::Table::Constructors, "", std::move(overload));
        if constexpr (sizeof...(A) == 0) {
            info.scriptConstructible = true;
        }
        return *this;
    }

    template <class F> Class& Static(const std::string& name, F f) {
        Add(detail::Table::Statics, name,
            detail::MakeFunction(std::move(f), 1, MemberDoc::Kind::Static, name));
        return *this;
    }

    // A member function, or a callable whose first parameter is the object.
    template <class F> Class& Method(const std::string& name, F f) {
        Add(detail::Table::Methods, name, Callable(std::move(f), MemberDoc::Kind::Method, name));
        return *this;
    }

    template <class G> Class& Property(const std::string& name, G getter) {
        Add(detail::Table::Getters, name, Callable(std::move(getter), MemberDoc::Kind::Property, name));
        return *this;
    }

    // A value type's settable properties state what a new value holds.
    template <class G, class S> Class& Property(const std::string& name, G getter, S setter) {
        auto overload = Callable(getter, MemberDoc::Kind::Property, name);
        overload->doc.defaultValue = DefaultOf(getter);
        Add(detail::Table::Getters, name, std::move(overload));
        Add(detail::Table::Setters, name, Callable(std::move(setter), MemberDoc::Kind::Setter, name));
        return *this;
    }

    template <class G> Class& StaticProperty(const std::string& name, G getter) {
        Add(detail::Table::StaticGetters, name,
            detail::MakeFunction(std::move(getter), 1, MemberDoc::Kind::StaticProperty, name));
        return *this;
    }

    template <class G, class S> Class& StaticProperty(const std::string& name, G getter, S setter) {
        StaticProperty(name, std::move(getter));
        Add(detail::Table::StaticSetters, name,
            detail::MakeFunction(std::move(setter), 1, MemberDoc::Kind::Setter, name));
        return *this;
    }

    // A data member, read and written by copy.
    template <class C, class M>
    requires(!std::is_function_v<M>) Class& Field(const std::string& name, M C::*member) {
        auto getter = [member](const T& self) -> M { return self.*member; };
        auto overload = detail::MakeFunction(getter, 1, MemberDoc::Kind::Field, name);
        overload->doc.defaultValue = DefaultOf(getter);
        Add(detail::Table::Getters, name, std::move(overload));
        Add(detail::Table::Setters, name,
            detail::MakeFunction([member](T& self, const M& value) { self.*member = value; }, 1,
                                 MemberDoc::Kind::Setter, name));
        return *this;
    }

    // A static helper that scripts also call as a method of its first parameter's class.
    template <class F> Class& Extension(const std::string& name, F f) {
        return Extension<detail::FirstParam<F>>(name, std::move(f));
    }

    // The same as a method of Target, for a first parameter that wraps a Target.
    template <class Target, class F> Class& Extension(const std::string& name, F f) {
        Static(name, f);
        auto overload =
            detail::WithoutSelf(detail::MakeFunction(std::move(f), 1, MemberDoc::Kind::Method, name));
        detail::AddOverload(L, detail::InfoOf<Target>(L), detail::Table::Methods, name, std::move(overload));
        return *this;
    }

    // A method that scripts may bind to a delegate by name (no other method can be bound): a member
    // function, or a callable whose first parameter is the object. It returns nothing.
    template <class F> Class& Bindable(const std::string& name, F f) {
        using S = detail::Signature<std::decay_t<F>>;
        static_assert(std::is_void_v<typename S::Result>, "bindable methods return nothing");
        auto method = std::make_unique<detail::BindableMethod>();
        method->name = name;
        if constexpr (std::is_member_function_pointer_v<F>) {
            method->params = detail::TypeGetters(static_cast<typename S::Args*>(nullptr));
        } else {
            using Rest = typename detail::WithoutFirst<typename S::Args>::Type;
            method->params = detail::TypeGetters(static_cast<Rest*>(nullptr));
        }
        method->call = Callable(std::move(f), MemberDoc::Kind::Method, name);
        detail::AddBindable(L, info, std::move(method));
        return *this;
    }

    // A static method that scripts may bind to a delegate by name. It returns nothing.
    template <class F> Class& BindableStatic(const std::string& name, F f) {
        using S = detail::Signature<std::decay_t<F>>;
        static_assert(std::is_void_v<typename S::Result>, "bindable methods return nothing");
        auto method = std::make_unique<detail::BindableMethod>();
        method->name = name;
        method->isStatic = true;
        method->params = detail::TypeGetters(static_cast<typename S::Args*>(nullptr));
        method->call = detail::MakeFunction(std::move(f), 1, MemberDoc::Kind::Static, name);
        detail::AddBindable(L, info, std::move(method));
        return *this;
    }

    // Names the parameters of the member registered last, in order, and describes it in one line.
    Class& Doc(std::string description, std::vector<std::string> params = {}) {
        detail::DescribeLast(info.doc, std::move(description), std::move(params));
        return *this;
    }

private:
    template <class F>
    std::unique_ptr<detail::Overload> Callable(F f, MemberDoc::Kind kind, const std::string& name) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return detail::MakeMethod<T>(f, kind, name);
        } else if (kind == MemberDoc::Kind::Method) {
            return detail::WithoutSelf(detail::MakeFunction(std::move(f), 1, kind, name));
        } else {
            return detail::MakeFunction(std::move(f), 1, kind, name);
        }
    }

    // What a getter reads from a default-constructed value type, or from what Native.<name>() makes,
    // for the annotations.
    template <class G> std::string DefaultOf(const G& getter) const {
        if constexpr (std::is_default_constructible_v<T> && std::is_invocable_v<const G&, const T&>) {
            if (info.valueType || info.scriptConstructible) {
                const T object{};
                if constexpr (std::is_member_function_pointer_v<G>) {
                    return detail::DefaultText((object.*getter)());
                } else {
                    return detail::DefaultText(getter(object));
                }
            }
        }
        return {};
    }

    void Add(detail::Table table, const std::string& name, std::unique_ptr<detail::Overload> overload) {
        detail::AddOverload(L, info, table, name, std::move(overload));
    }

    lua_State* L;
    detail::ClassInfo& info;
};

// Registers an enum as a table of integer constants under Native.<name>.
template <class E> class Enum {
public:
    Enum(lua_State* L, const std::string& name) : L(L), info(detail::InfoOf<E>(L)) {
        static_assert(std::is_enum_v<E>);
        detail::SetUpClass(L, info, name, true);
        info.doc.isEnum = true;
    }

    Enum& Value(const std::string& name, E value) {
        lua::Value<E>::Push(L, value);
        detail::SetConstant(L, info, name);
        MemberDoc doc;
        doc.kind = MemberDoc::Kind::EnumValue;
        doc.name = name;
        doc.results.push_back(std::to_string(static_cast<long long>(value)));
        info.doc.members.push_back(doc);
        return *this;
    }

private:
    lua_State* L;
    detail::ClassInfo& info;
};

} // namespace lua
