#pragma once

#include <string_view>

// One line of the runner's own on stderr, the platform log's stream, so the two stay in order.
void Say(std::string_view line);
