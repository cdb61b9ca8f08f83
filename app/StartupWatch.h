#pragma once

#include <optional>
#include <string>

// Tells a script error at start-up from one later in the game: an error line of the Lua host written
// while the game had not started, with the game still not started when that frame ends.
class StartupWatch {
public:
    StartupWatch();
    ~StartupWatch();
    StartupWatch(const StartupWatch&) = delete;
    StartupWatch& operator=(const StartupWatch&) = delete;

    // Once a frame, after the frame ran: the error that kept the game from starting, if any.
    std::optional<std::string> TakeFailure();

private:
    int listener = 0;
    std::string pending;
};
