#pragma once

#include <functional>
#include <string>
#include <vector>

namespace benchsupport {

// One child process: whether it exited with 0, its wall time from before the spawn, and its peak RSS.
struct ChildRun {
    bool ok = false;
    double seconds = 0;
    long peakKiB = 0;
};

// Spawns argv[0] (a full path) with the rest as arguments; `stdoutPath`, when given, becomes its output.
ChildRun RunProgram(const std::vector<std::string>& argv, const char* stdoutPath = nullptr);
// Runs `body` in a forked child whose exit code is what `body` returns.
ChildRun RunInChild(const std::function<int()>& body);

} // namespace benchsupport
