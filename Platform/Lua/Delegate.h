#pragma once

#include "Platform/Lua/Function.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace lua {

namespace detail {
// An immutable list of Lua functions; changes make a new list, so an invocation runs on the
// list as it was when it started, whatever the callees change.
class InvocationList {
public:
    using Entries = std::vector<Function>;

    bool Empty() const { return !entries || entries->empty(); }
    size_t Count() const { return entries ? entries->size() : 0; }
    std::shared_ptr<const Entries> Snapshot() const { return entries; }

    void Assign(const Function& function) {
        entries = function.Empty() ? nullptr : std::make_shared<const Entries>(Entries{function});
    }
    void Combine(const InvocationList& other) {
        if (other.Empty()) {
            return;
        }
        Entries combined = entries ? *entries : Entries{};
        combined.insert(combined.end(), other.entries->begin(), other.entries->end());
        entries = std::make_shared<const Entries>(std::move(combined));
    }
    // Takes out the last occurrence of other's entries as a run; no occurrence changes nothing.
    void Remove(const InvocationList& other) {
        if (Empty() || other.Empty() || other.Count() > Count()) {
            return;
        }
        const Entries& mine = *entries;
        const Entries& theirs = *other.entries;
        for (size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            if (std::equal(theirs.begin(), theirs.end(), mine.begin() + static_cast<std::ptrdiff_t>(start))) {
                Entries rest(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(start));
                rest.insert(rest.end(), mine.begin() + static_cast<std::ptrdiff_t>(start + theirs.size()),
                            mine.end());
                entries = rest.empty() ? nullptr : std::make_shared<const Entries>(std::move(rest));
                return;
            }
        }
    }
    // Takes out the functions whose environment is gone.
    void DropDead() {
        if (Empty() ||
            std::all_of(entries->begin(), entries->end(), [](const Function& f) { return f.Alive(); })) {
            return;
        }
        Entries alive;
        std::copy_if(entries->begin(), entries->end(), std::back_inserter(alive),
                     [](const Function& function) { return function.Alive(); });
        entries = alive.empty() ? nullptr : std::make_shared<const Entries>(std::move(alive));
    }
    bool operator==(const InvocationList& other) const {
        if (Empty() || other.Empty()) {
            return Empty() == other.Empty();
        }
        return *entries == *other.entries;
    }

private:
    std::shared_ptr<const Entries> entries;
};

// Pushes a Lua function that calls every entry in order (nil for none, the function for one).
void PushInvocationList(lua_State* L, const InvocationList& list);
} // namespace detail

// A multicast native callback made from Lua functions with the exact signature void(A...):
// assign replaces, combine appends, remove takes out the last equal entry; entries are equal
// when they are the same Lua function.
template <class... A> class Delegate {
public:
    Delegate() = default;
    Delegate(const Function& function) { list.Assign(function); }

    Delegate& operator=(const Function& function) {
        list.Assign(function);
        return *this;
    }
    Delegate& operator+=(const Delegate& other) {
        list.Combine(other.list);
        return *this;
    }
    Delegate& operator-=(const Delegate& other) {
        list.Remove(other.list);
        return *this;
    }
    bool operator==(const Delegate& other) const { return list == other.list; }

    bool Empty() const { return list.Empty(); }
    size_t Count() const { return list.Count(); }
    explicit operator bool() const { return !Empty(); }
    // Takes out the functions whose environment is gone.
    void DropDead() { list.DropDead(); }

    // Calls every entry in order on a snapshot; stops at the first failure and returns it.
    std::optional<Error> Invoke(const A&... args) const {
        auto snapshot = list.Snapshot();
        if (!snapshot) {
            return std::nullopt;
        }
        for (const Function& function : *snapshot) {
            if (auto error = function.TryCall(args...)) {
                return error;
            }
        }
        return std::nullopt;
    }

    const detail::InvocationList& List() const { return list; }

private:
    detail::InvocationList list;
};

template <class... A> struct Value<Delegate<A...>> {
    static int Score(lua_State* L, int idx) { return lua_isfunction(L, idx) || lua_isnil(L, idx) ? 2 : -1; }
    static Delegate<A...> Get(lua_State* L, int idx) {
        if (lua_isnil(L, idx)) {
            return {};
        }
        return Delegate<A...>(Value<Function>::Get(L, idx));
    }
    static void Push(lua_State* L, const Delegate<A...>& value) {
        detail::PushInvocationList(L, value.List());
    }
    static std::string Doc() {
        std::string doc = "fun(";
        bool first = true;
        ((doc += (first ? "" : ", ") + std::string("arg: ") + Value<std::remove_cvref_t<A>>::Doc(),
          first = false),
         ...);
        return doc + ")";
    }
};

} // namespace lua
