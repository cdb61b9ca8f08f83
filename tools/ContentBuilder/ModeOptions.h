#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace contentbuilder {

// Reads a mode's "--name value" pairs into the strings named; unknown names and a trailing name are left.
void ReadModeOptions(std::span<char* const> args,
                     std::initializer_list<std::pair<std::string_view, std::string*>> options);

} // namespace contentbuilder
