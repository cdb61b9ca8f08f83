#pragma once

#include <functional>
#include <string_view>

// Calls a callback that the scripts set; a failure is logged so that the step goes on. Takes a
// copy, so the callback may replace or drop itself.
void CallLogged(std::function<void()> callback, std::string_view role);
