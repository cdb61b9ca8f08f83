#pragma once

#include "Platform/Engine/Ref.h"

#include <string>
#include <variant>

namespace engine {

// The argument of a message sent by method name: none, a text, a number or an object.
class MessageArg {
public:
    enum class Kind { None, Text, Number, Object };

    MessageArg() = default;
    MessageArg(std::string text) : value(std::move(text)) {}
    MessageArg(const char* text) : value(std::string(text)) {}
    MessageArg(double number) : value(number) {}
    MessageArg(Object* object) : value(Ref<Object>(object)) {}

    Kind GetKind() const { return static_cast<Kind>(value.index()); }
    // Each returns the empty value when the argument holds another kind.
    const std::string& GetText() const;
    double GetNumber() const;
    Object* GetObject() const;

private:
    std::variant<std::monostate, std::string, double, Ref<Object>> value;
};

} // namespace engine
