#pragma once

#include "Platform/Lua/Any.h"
#include "Platform/Lua/Delegate.h"
#include "Platform/Lua/TypeObject.h"

#include <memory>
#include <optional>
#include <span>

namespace lua {

// A multicast delegate whose signature is a delegate type object (of the Callback or the action
// family) known only at run time (the message bus makes its listeners of the type registered for a
// message name; scripts bind native methods to them).
class Callback {
public:
    Callback() = default;

    // Null for an empty callback.
    const TypeObject* Type() const { return type; }
    bool Empty() const { return list.Empty(); }
    size_t Count() const { return list.Count(); }

    // Appends other's entries; other must be of the same type (else ArgumentError).
    Callback Combine(const Callback& other) const;
    // Takes out the last occurrence of other's entries.
    Callback Remove(const Callback& other) const;
    // Without the entries whose environment is gone.
    Callback WithoutDeadEntries() const;
    bool operator==(const Callback& other) const { return SameTypes(type, other.type) && list == other.list; }

    // Calls every entry in order on a snapshot with exactly as many arguments as the type has
    // parameters, each fitted to its parameter type; stops at the first failure and returns it.
    std::optional<Error> Invoke(std::span<const Any> arguments) const;
    // The same with the arguments where they are.
    std::optional<Error> Invoke(std::span<const Any* const> arguments) const;

    friend std::optional<Callback> CreateDelegate(const TypeObject& type, const Function& function);

private:
    void ForgetTypeWhenEmpty();
    // given: how many arguments the caller passed (arguments holds at most the maximum).
    std::optional<Error> CallEntries(std::span<const Any* const> arguments, size_t given) const;

    const TypeObject* type = nullptr;
    // The native side of the environment that holds the type: combined with callbacks of another
    // environment, the type must outlive the entries of its own.
    std::shared_ptr<detail::Core> typeOwner;
    detail::InvocationList list;
};

// A callback of the given delegate type that calls function; none when the type is not a
// delegate type or the function is empty.
std::optional<Callback> CreateDelegate(const TypeObject& type, const Function& function);

} // namespace lua
