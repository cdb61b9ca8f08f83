#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The failed-start count the SDK reports: a decimal 32-bit integer with an optional sign and
// optional surrounding white space; none for anything else.
std::optional<int32_t> ParseFailureCount(std::string_view text);
