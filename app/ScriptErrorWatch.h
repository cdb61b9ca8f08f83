#pragma once

#include <optional>
#include <string>

// Notices the first script error: an error line of the platform log that carries a Lua stack
// traceback (the host's snippets, the per-frame functions, routine callbacks all log one so).
class ScriptErrorWatch {
public:
    ScriptErrorWatch();
    ~ScriptErrorWatch();
    ScriptErrorWatch(const ScriptErrorWatch&) = delete;
    ScriptErrorWatch& operator=(const ScriptErrorWatch&) = delete;

    // The first line of the first script error seen, if any.
    std::optional<std::string> First() const;

private:
    int listener = 0;
    std::string first;
};
