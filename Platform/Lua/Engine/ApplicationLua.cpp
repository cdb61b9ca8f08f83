#include "Platform/Lua/Engine/ApplicationLua.h"

#include "Platform/Engine/World.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"

#include <atomic>

namespace lua {
namespace {

constexpr const char* kClassName = "Application";
constexpr const char* kQuit = "Quit";

std::atomic<int>& StoredExitCode() {
    static std::atomic<int> code{0};
    return code;
}

void Quit(int exitCode) {
    StoredExitCode().store(exitCode);
    engine::World::Quit();
}

} // namespace

void ApplicationBinding::Register(Environment& environment) {
    Class<ApplicationBinding>(environment.State(), kClassName)
        .Static(kQuit, [] { Quit(0); })
        .Static(kQuit, [](int exitCode) { Quit(exitCode); });
}

int ApplicationBinding::ExitCode() {
    return StoredExitCode().load();
}

void ApplicationBinding::Reset() {
    StoredExitCode().store(0);
}

} // namespace lua
