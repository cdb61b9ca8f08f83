#pragma once

#include "Platform/Lua/Annotation.h"
#include "Platform/Lua/Stack.h"

#include <lua5.4/lua.hpp>

#include <array>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace lua {

// An out parameter: takes no Lua argument, its final value is returned as an extra result.
template <class T> struct Out { T value{}; };

namespace detail {

// One callable shape; arity counts Lua arguments (self included for methods).
struct Overload {
    virtual ~Overload() = default;
    virtual int Score(lua_State* L) const = 0;
    virtual int Call(lua_State* L) const = 0;
    int arity = 0;
    MemberDoc doc;
};

// All overloads under one name; a closure's only upvalue points here.
struct OverloadSet {
    std::string name;
    std::vector<std::unique_ptr<Overload>> overloads;
    int Invoke(lua_State* L) const;
};

// Pushes the closure that scripts call for the set (its C++ work never lets an exception or a
// Lua error cross the other way).
void PushOverloadSet(lua_State* L, OverloadSet& set);
// Pushes a function that calls one overload; with a target (a stack index, 0 for none) it passes
// the target as the first argument. The overload must outlive the state.
void PushBoundOverload(lua_State* L, const Overload& overload, int target);

template <class T> struct IsOut : std::false_type {};
template <class T> struct IsOut<Out<T>> : std::true_type {};

template <class T>
constexpr bool kIsRefParam = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>> &&
                             !std::is_class_v<std::remove_cvref_t<T>>;
template <class T>
constexpr bool kIsStringRef = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>> &&
                              std::is_same_v<std::remove_cvref_t<T>, std::string>;

// How one C++ parameter is taken from Lua and, for ref and out parameters, given back.
template <class A> struct Param {
    using Plain = std::remove_cvref_t<A>;
    static constexpr bool kOut = IsOut<Plain>::value;
    static constexpr bool kRef = kIsRefParam<A> || kIsStringRef<A>;
    static constexpr int kConsumed = kOut ? 0 : 1;
    static constexpr int kReturned = (kOut || kRef) ? 1 : 0;
    using Fetched = decltype(Value<Plain>::Get(nullptr, 0));
    using Store = std::conditional_t<kOut, Plain, std::conditional_t<kRef, Plain, Fetched>>;

    static Store Fetch(lua_State* L, int idx) {
        if constexpr (kOut) {
            return Plain{};
        } else {
            return Value<Plain>::Get(L, idx);
        }
    }
    static int Score(lua_State* L, int idx) {
        if constexpr (kOut) {
            return 2;
        } else {
            return Value<Plain>::Score(L, idx);
        }
    }
    static void GiveBack(lua_State* L, Store& stored) {
        if constexpr (kOut) {
            Value<std::remove_cvref_t<decltype(stored.value)>>::Push(L, stored.value);
        } else if constexpr (kRef) {
            Value<Plain>::Push(L, stored);
        }
    }
    static std::string Doc() {
        if constexpr (kOut) {
            return Value<std::remove_cvref_t<decltype(std::declval<Plain>().value)>>::Doc();
        } else {
            return Value<Plain>::Doc();
        }
    }
};

// Pushes a result of type R: pointers and references keep identity, values are copied.
template <class R, class V> void PushResult(lua_State* L, V&& value) {
    using Plain = std::remove_cvref_t<R>;
    if constexpr (std::is_lvalue_reference_v<R> && std::is_class_v<Plain> &&
                  !std::is_same_v<Plain, std::string>) {
        Value<Plain>::PushPointer(L, const_cast<Plain*>(&value));
    } else {
        Value<Plain>::Push(L, std::forward<V>(value));
    }
}

template <class R> std::string ResultDoc() {
    return Value<std::remove_cvref_t<R>>::Doc();
}

// Lua stack positions of the parameters, given where the first one sits.
template <class... A> constexpr std::array<int, sizeof...(A) + 1> Positions(int first) {
    std::array<int, sizeof...(A) + 1> at{};
    int next = first;
    int i = 0;
    ((at[i++] = next, next += Param<A>::kConsumed), ...);
    at[i] = next;
    return at;
}

template <class... A> constexpr int Consumed() {
    return (0 + ... + Param<A>::kConsumed);
}

template <class... A> int ScoreParams([[maybe_unused]] lua_State* L, [[maybe_unused]] int first) {
    if constexpr (sizeof...(A) == 0) {
        return 0;
    } else {
        constexpr auto at = Positions<A...>(0);
        int total = 0;
        bool ok = true;
        size_t i = 0;
        ((ok = ok &&
               [&] {
                   int score = Param<A>::Score(L, first + at[i++]);
                   total += score;
                   return score >= 0;
               }()),
         ...);
        return ok ? total : -1;
    }
}

// Fetches the arguments, calls f, pushes the result and the ref/out parameters; returns the count.
template <class R, class... A, class F>
int Invoke([[maybe_unused]] lua_State* L, [[maybe_unused]] int first, const F& f) {
    constexpr auto at = Positions<A...>(0);
    return [&]<size_t... I>(std::index_sequence<I...>) {
        std::tuple<typename Param<A>::Store...> args{Param<A>::Fetch(L, first + at[I])...};
        int pushed = 0;
        if constexpr (std::is_void_v<R>) {
            f(static_cast<A>(std::get<I>(args))...);
        } else {
            PushResult<R>(L, f(static_cast<A>(std::get<I>(args))...));
            pushed = 1;
        }
        ((Param<A>::GiveBack(L, std::get<I>(args)), pushed += Param<A>::kReturned), ...);
        return pushed;
    }
    (std::index_sequence_for<A...>{});
}

template <class R, class... A> MemberDoc CallDoc(MemberDoc::Kind kind, const std::string& name) {
    MemberDoc doc;
    doc.kind = kind;
    doc.name = name;
    ((Param<A>::kConsumed ? doc.params.push_back(Param<A>::Doc()) : void()), ...);
    if constexpr (!std::is_void_v<R>) {
        doc.results.push_back(ResultDoc<R>());
    }
    ((Param<A>::kReturned ? doc.results.push_back(Param<A>::Doc()) : void()), ...);
    return doc;
}

// A free function, static member or captured callable: arguments from slot `first` on.
template <class F, class R, class... A> struct FunctionOverload final : Overload {
    FunctionOverload(F f, int first) : f(std::move(f)), first(first) { arity = first - 1 + Consumed<A...>(); }
    int Score(lua_State* L) const override { return ScoreParams<A...>(L, first); }
    int Call(lua_State* L) const override { return Invoke<R, A...>(L, first, f); }
    F f;
    int first;
};

// A member function: self in slot 1.
template <class C, class M, class R, class... A> struct MethodOverload final : Overload {
    explicit MethodOverload(M m) : m(m) { arity = 1 + Consumed<A...>(); }
    int Score(lua_State* L) const override {
        int self = Value<C>::Score(L, 1);
        int rest = ScoreParams<A...>(L, 2);
        return self < 0 || rest < 0 ? -1 : self + rest;
    }
    int Call(lua_State* L) const override {
        C& self = Value<C>::Get(L, 1);
        return Invoke<R, A...>(
            L, 2, [&](auto&&... args) -> R { return (self.*m)(std::forward<decltype(args)>(args)...); });
    }
    M m;
};

template <class T> struct Signature;
template <class R, class... A> struct Signature<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class R, class... A> struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
template <class C, class R, class... A> struct Signature<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A> struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...)> {};
template <class F> struct Signature : Signature<decltype(&F::operator())> {};

template <class F>
std::unique_ptr<Overload> MakeFunction(F f, int first, MemberDoc::Kind kind, const std::string& name) {
    using S = Signature<std::decay_t<F>>;
    return [&]<class... A>(std::tuple<A...>*) -> std::unique_ptr<Overload> {
        auto overload = std::make_unique<FunctionOverload<std::decay_t<F>, typename S::Result, A...>>(
            std::move(f), first);
        overload->doc = CallDoc<typename S::Result, A...>(kind, name);
        return overload;
    }(static_cast<typename S::Args*>(nullptr));
}

template <class C, class M>
std::unique_ptr<Overload> MakeMethod(M m, MemberDoc::Kind kind, const std::string& name) {
    using S = Signature<M>;
    return [&]<class... A>(std::tuple<A...>*) -> std::unique_ptr<Overload> {
        auto overload = std::make_unique<MethodOverload<C, M, typename S::Result, A...>>(m);
        overload->doc = CallDoc<typename S::Result, A...>(kind, name);
        return overload;
    }(static_cast<typename S::Args*>(nullptr));
}

} // namespace detail
} // namespace lua
