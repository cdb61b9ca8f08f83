#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable (demangled) name of a type, as written in the source.
std::string DemangledName(const std::type_info& type);
template <class T> std::string TypeName() {
    return DemangledName(typeid(T));
}

} // namespace engine
