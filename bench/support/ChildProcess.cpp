/*
 * Runs a program or a function in a child process and measures its wall time and peak memory, with
 * both ways ending in Wait.
 */
#include "bench/support/ChildProcess.h"

#include "bench/support/Timing.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace benchsupport {

namespace {

ChildRun Wait(pid_t pid, Clock::time_point start) {
    ChildRun run;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) {
        return run;
    }
    run.seconds = SecondsSince(start);
    // A child killed by a signal is not ok either, yet its time and memory are still filled in.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKiB = usage.ru_maxrss;
    return run;
}

} // namespace

ChildRun RunProgram(const std::vector<std::string>& argv, const char* stdoutPath) {
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    // posix_spawn finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutPath) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath, O_WRONLY, 0);
    }
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return {};
    }
    return Wait(pid, start);
}

ChildRun RunInChild(const std::function<int()>& body) {
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    // _exit skips the exit handlers and stdio buffers inherited from the parent, which would
    // otherwise run or be flushed twice.
    if (pid == 0) {
        ::_exit(body());
    }
    if (pid < 0) {
        return {};
    }
    return Wait(pid, start);
}

} // namespace benchsupport
