#include "Platform/Lua/Callback.h"

#include "Platform/Lua/Names.h"

#include <array>

namespace lua {

Callback Callback::Combine(const Callback& other) const {
    if (other.Empty()) {
        return *this;
    }
    if (Empty()) {
        return other;
    }
    if (type != other.type) {
        throw ArgumentError(
            Format(names::kCallbackArgument, type->Name().c_str(), 1, other.type->Name().c_str()));
    }
    Callback combined = *this;
    combined.list.Combine(other.list);
    return combined;
}

Callback Callback::Remove(const Callback& other) const {
    if (other.type != type) {
        return *this;
    }
    Callback rest = *this;
    rest.list.Remove(other.list);
    if (rest.list.Empty()) {
        rest.type = nullptr;
    }
    return rest;
}

std::optional<Error> Callback::Invoke(std::span<const Any> arguments) const {
    auto snapshot = list.Snapshot();
    if (!snapshot || snapshot->empty()) {
        return std::nullopt;
    }
    const auto& parameters = type->Parameters();
    if (arguments.size() != parameters.size()) {
        return Error(Format(names::kCallbackArity, type->Name().c_str(), static_cast<int>(parameters.size()),
                            static_cast<int>(arguments.size())));
    }
    std::array<Any, TypeObject::kMaxCallbackParameters> fitted;
    for (size_t i = 0; i < arguments.size(); ++i) {
        auto value = parameters[i]->Coerce(arguments[i]);
        if (!value) {
            return Error(Format(names::kCallbackArgument, type->Name().c_str(), static_cast<int>(i + 1),
                                parameters[i]->Name().c_str()));
        }
        fitted[i] = std::move(*value);
    }
    for (const Function& function : *snapshot) {
        std::optional<Error> error;
        switch (arguments.size()) {
        case 0:
            error = function.TryCall();
            break;
        case 1:
            error = function.TryCall(fitted[0]);
            break;
        case 2:
            error = function.TryCall(fitted[0], fitted[1]);
            break;
        default:
            error = function.TryCall(fitted[0], fitted[1], fitted[2]);
            break;
        }
        if (error) {
            return error;
        }
    }
    return std::nullopt;
}

std::optional<Callback> CreateDelegate(const TypeObject& type, const Function& function) {
    if (!type.IsCallback() || function.Empty()) {
        return std::nullopt;
    }
    Callback callback;
    callback.type = &type;
    callback.list.Assign(function);
    return callback;
}

} // namespace lua
