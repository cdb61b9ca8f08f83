#pragma once

#include "Platform/Engine/AsyncOperation.h"

#include <chrono>

// Advances the asset system and the main-thread dispatcher on the spot until the operation is done.
// Returns false when the budget of wall-clock time ran out first: the caller never spins for ever.
bool RunUntilDone(const engine::AsyncOperation& operation, std::chrono::milliseconds budget);
