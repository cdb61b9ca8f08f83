#include "Platform/Engine/Message.h"

namespace engine {

const std::string& MessageArg::GetText() const {
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : empty;
}

double MessageArg::GetNumber() const {
    const auto* number = std::get_if<double>(&value);
    return number ? *number : 0.0;
}

Object* MessageArg::GetObject() const {
    const auto* object = std::get_if<Ref<Object>>(&value);
    return object ? object->Get() : nullptr;
}

} // namespace engine
