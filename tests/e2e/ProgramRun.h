#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// One finished run of a program: its exit status (-1 when it was killed or did not start) and
// everything it wrote to stdout and stderr, in order.
struct ProgramRun {
    int status = -1;
    bool timedOut = false;
    std::string output;

    bool Contains(const std::string& text) const { return output.find(text) != std::string::npos; }
};

// Runs a program in a working folder with stdin closed, killing it when the time is up.
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingFolder, std::chrono::seconds limit);
