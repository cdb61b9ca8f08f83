#pragma once

namespace lua {

class Environment;

// The scripts' face of the app's life: `Application.Quit()` and `Application.Quit(exitCode)` end the run
// through engine::World::Quit and keep the status for whoever runs the app.
class ApplicationBinding {
public:
    static void Register(Environment& environment);
    // The status of the last Quit from the scripts; 0 before any.
    static int ExitCode();
    static void Reset();
};

} // namespace lua
