/*
 * Holds the error format for a missing method; %s takes its name.
 */
#pragma once

namespace lua::names {

inline constexpr const char* kMissingMethod = "the table has no method '%s'";

} // namespace lua::names
