/*
 * Steps through the arguments in pairs, so a value is never matched as a name, and a repeated
 * option keeps its last value.
 */
#include "tools/ContentBuilder/ModeOptions.h"

namespace contentbuilder {

void ReadModeOptions(std::span<char* const> args,
                     std::initializer_list<std::pair<std::string_view, std::string*>> options) {
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        for (const auto& [name, value] : options) {
            if (args[i] == name) {
                *value = args[i + 1];
                break;
            }
        }
    }
}

} // namespace contentbuilder
