#include "Platform/Lua/Callback.h"

#include "Platform/Lua/Names.h"

#include <algorithm>
#include <array>

namespace lua {

Callback Callback::Combine(const Callback& other) const {
    if (other.Empty()) {
        return *this;
    }
    if (Empty()) {
        return other;
    }
    if (!type->SameType(*other.type)) {
        throw ArgumentError(
            Format(names::kCallbackArgument, type->Name().c_str(), 1, other.type->Name().c_str()));
    }
    Callback combined = *this;
    combined.list.Combine(other.list);
    return combined;
}

Callback Callback::Remove(const Callback& other) const {
    if (!SameTypes(type, other.type)) {
        return *this;
    }
    Callback rest = *this;
    rest.list.Remove(other.list);
    rest.ForgetTypeWhenEmpty();
    return rest;
}

Callback Callback::WithoutDeadEntries() const {
    Callback rest = *this;
    rest.list.DropDead();
    rest.ForgetTypeWhenEmpty();
    return rest;
}

void Callback::ForgetTypeWhenEmpty() {
    if (list.Empty()) {
        type = nullptr;
        typeOwner.reset();
    }
}

std::optional<Error> Callback::Invoke(std::span<const Any> arguments) const {
    std::array<const Any*, TypeObject::kMaxCallbackParameters> pointers{};
    const size_t count = std::min(arguments.size(), pointers.size());
    for (size_t i = 0; i < count; ++i) {
        pointers[i] = &arguments[i];
    }
    return CallEntries(std::span<const Any* const>(pointers.data(), count), arguments.size());
}

std::optional<Error> Callback::Invoke(std::span<const Any* const> arguments) const {
    return CallEntries(arguments, arguments.size());
}

std::optional<Error> Callback::CallEntries(std::span<const Any* const> arguments, size_t given) const {
    auto snapshot = list.Snapshot();
    if (!snapshot || snapshot->empty()) {
        return std::nullopt;
    }
    const auto& parameters = type->Parameters();
    if (given != parameters.size()) {
        return Error(Format(names::kCallbackArity, type->Name().c_str(), static_cast<int>(parameters.size()),
                            static_cast<int>(given)));
    }
    // Arguments that fit as they are are passed where they are; only converted ones are copied.
    std::array<Any, TypeObject::kMaxCallbackParameters> converted;
    std::array<const Any*, TypeObject::kMaxCallbackParameters> fitted{};
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (parameters[i]->Accepts(*arguments[i])) {
            fitted[i] = arguments[i];
            continue;
        }
        auto value = parameters[i]->Coerce(*arguments[i]);
        if (!value) {
            return Error(Format(names::kCallbackArgument, type->Name().c_str(), static_cast<int>(i + 1),
                                parameters[i]->Name().c_str()));
        }
        converted[i] = std::move(*value);
        fitted[i] = &converted[i];
    }
    for (const Function& function : *snapshot) {
        std::optional<Error> error;
        switch (arguments.size()) {
        case 0:
            error = function.TryCall();
            break;
        case 1:
            error = function.TryCall(*fitted[0]);
            break;
        case 2:
            error = function.TryCall(*fitted[0], *fitted[1]);
            break;
        default:
            error = function.TryCall(*fitted[0], *fitted[1], *fitted[2]);
            break;
        }
        if (error) {
            return error;
        }
    }
    return std::nullopt;
}

std::optional<Callback> CreateDelegate(const TypeObject& type, const Function& function) {
    if (!type.IsDelegate() || function.Empty()) {
        return std::nullopt;
    }
    Callback callback;
    callback.type = &type;
    callback.typeOwner = type.Owner();
    callback.list.Assign(function);
    return callback;
}

} // namespace lua
