#pragma once

#include <cstdint>
#include <string_view>

namespace animation {

// The 32-bit FNV-1a hash of a name, as a signed int: states are found by the hash of their own
// name or of "Layer.State" (the full path).
int32_t StringToHash(std::string_view name);

} // namespace animation
