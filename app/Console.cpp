/*
 * Puts the prefix before a line and flushes it at once.
 */
#include "app/Console.h"

#include "app/RunnerTexts.h"

#include <fmt/format.h>

#include <cstdio>

void Say(std::string_view line) {
    fmt::print(stderr, "{}{}\n", runner_texts::kMessagePrefix, line);
    std::fflush(stderr);
}
