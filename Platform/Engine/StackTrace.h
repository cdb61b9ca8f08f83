#pragma once

#include <string>
#include <vector>

namespace engine {

struct StackFrame {
    std::string file;   // the module (executable or library) the frame's code lies in
    std::string method; // demangled where the symbol is known, else "??"
};

// The current call stack, innermost first, starting with the caller of CaptureStack after
// skipping `skip` further frames. Names need the executable linked with -rdynamic.
std::vector<StackFrame> CaptureStack(int skip = 0);

} // namespace engine
