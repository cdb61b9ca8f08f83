#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace patch {

// A buffered file written beside its target and renamed over it by Commit; dropped without Commit, it is
// removed and the target stays as it was.
class TempOutput {
public:
    explicit TempOutput(std::string target) : target(std::move(target)) {}
    ~TempOutput();
    TempOutput(const TempOutput&) = delete;
    TempOutput& operator=(const TempOutput&) = delete;

    std::string Open();
    // Free room in the buffer (flushing it first when full); fill it, then Advance by what was filled.
    std::span<char> Room();
    void Advance(std::size_t count) { used += count; }
    // "" or the first write failure so far.
    const std::string& Error() const { return error; }
    std::string Commit();

private:
    bool Flush();
    void Discard();

    static constexpr std::size_t kBufferSize = 1024 * 1024;

    std::string target;
    std::string path;
    int fd = -1;
    std::vector<char> buffer;
    std::size_t used = 0;
    std::string error;
};

} // namespace patch
