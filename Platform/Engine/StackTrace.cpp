/*
 * Captures the calling thread's stack as a list of file and method names. CaptureStack gets raw
 * addresses from backtrace, has them turned into text lines, and lets Parse split and demangle
 * each one. It then cuts off its own frame, those above it and as many more as the caller asks to
 * skip.
 */
#include "Platform/Engine/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {
namespace {
constexpr int kMaxFrames = 128;
constexpr std::string_view kUnknownMethod = "??";
// Compared with the start of demangled names, so it must change along with the function's name or
// namespace.
constexpr std::string_view kSelf = "engine::CaptureStack";

// A line of backtrace_symbols reads "path(symbol+offset) [address]".
StackFrame Parse(std::string_view line) {
    StackFrame frame;
    size_t open = line.find('(');
    std::string_view path = line.substr(0, open == std::string_view::npos ? line.find(' ') : open);
    size_t slash = path.rfind('/');
    frame.file = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (open != std::string_view::npos) {
        size_t end = line.find_first_of("+)", open + 1);
        std::string symbol(line.substr(open + 1, end == std::string_view::npos ? 0 : end - open - 1));
        if (!symbol.empty()) {
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> readable(
                abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), &std::free);
            // Names that do not demangle, such as the plain C name main, are kept as they are.
            frame.method = status == 0 && readable ? readable.get() : symbol;
        }
    }
    if (frame.method.empty())
        frame.method = kUnknownMethod;
    return frame;
}
} // namespace

// Inlining would remove this function's own frame, which the search below relies on.
[[gnu::noinline]] std::vector<StackFrame> CaptureStack(int skip) {
    void* addresses[kMaxFrames];
    int count = backtrace(addresses, kMaxFrames);
    // The strings share one allocation with the array, so a single free releases them all.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(addresses, count), &std::free);
    std::vector<StackFrame> frames;
    if (!symbols)
        return frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(Parse(symbols.get()[i]));
    // Drop this function and whatever sits above it (a sanitizer's interceptor, for one).
    auto self = std::find_if(frames.begin(), frames.end(),
                             [](const StackFrame& frame) { return frame.method.starts_with(kSelf); });
    // If the own frame has no readable name, just the first frame is dropped.
    auto first = self == frames.end() ? frames.begin() + std::min<size_t>(1, frames.size()) : self + 1;
    // Skip is clamped to the frames left. With interceptor, CaptureStack, A, B and a skip of 1,
    // only B remains; a negative skip counts as 0.
    first += std::min<ptrdiff_t>(std::max(0, skip), frames.end() - first);
    frames.erase(frames.begin(), first);
    return frames;
}

} // namespace engine
