/*
 * Gives scripts a static Lua class that ends the run and tells where to save data. Both quit
 * overloads go through one helper, which records the status and then stops the world. The status
 * lives in one process-wide atomic, so native code can read it without a Lua state.
 */
#include "Platform/Lua/Engine/ApplicationLua.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"

#include <atomic>

namespace lua {
namespace {

constexpr const char* kClassName = "Application";
constexpr const char* kQuit = "Quit";
constexpr const char* kPersistentDataPath = "persistentDataPath";
constexpr const char* kQuitDoc = "Ends the run normally (status 0).";
constexpr const char* kQuitStatusDoc = "Ends the run with an exit status.";
constexpr const char* kExitCodeParam = "exitCode";
constexpr const char* kPersistentDataPathDoc =
    "The persistent data folder: files the game saves belong here, not in the working folder.";

std::atomic<int>& StoredExitCode() {
    static std::atomic<int> code{0};
    return code;
}

void Quit(int exitCode) {
    // Stored before the world is told to quit, so code reacting to the quit already finds the
    // status.
    StoredExitCode().store(exitCode);
    engine::World::Quit();
}

} // namespace

void ApplicationBinding::Register(Environment& environment) {
    Class<ApplicationBinding>(environment.State(), kClassName)
        .Static(kQuit, [] { Quit(0); })
        .Doc(kQuitDoc)
        .Static(kQuit, [](int exitCode) { Quit(exitCode); })
        .Doc(kQuitStatusDoc, {kExitCodeParam})
        .StaticProperty(kPersistentDataPath, [] { return engine::AppInfo::Current().persistentDataPath; })
        .Doc(kPersistentDataPathDoc);
}

// The last call wins: Quit(3) followed by Quit() leaves 0.
int ApplicationBinding::ExitCode() {
    return StoredExitCode().load();
}

// The status outlives every Environment, so a later run in the same process would otherwise start
// with the old one.
void ApplicationBinding::Reset() {
    StoredExitCode().store(0);
}

} // namespace lua
