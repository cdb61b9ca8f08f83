/*
 * Makes a binary patch between two files by running an external diff program, then proves the
 * patch by applying it. WriteBinaryDiff first calls RunDiffProgram, which starts the program and
 * waits for it, and then CheckDiff, which rebuilds the new file in the work folder and compares
 * its MD5. A failure in either step sets the error and removes the patch, so a patch that remains
 * has been applied successfully once.
 */
#include "tools/ContentBuilder/BinaryDiff.h"

#include "Platform/Assets/FileDigest.h"
#include "Platform/Patch/Bspath.h"
#include "tools/ContentBuilder/BuilderTexts.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

// POSIX leaves it to the program to declare this; it passes our own environment on to the child.
extern char** environ;

namespace contentbuilder {
namespace fs = std::filesystem;

namespace {

// Runs the diff program with its three paths as arguments, no shell between; stdin is closed
// and its messages go to our stderr.
bool RunDiffProgram(const fs::path& oldFile, const fs::path& newFile, const fs::path& patchFile,
                    std::string& error) {
    std::vector<std::string> words{std::string(texts::DiffProgram), oldFile.string(), newFile.string(),
                                   patchFile.string()};
    // Filled only once words is complete, because a growing vector moves its strings and would
    // leave these pointers dangling.
    std::vector<char*> argv;
    for (std::string& text : words) {
        argv.push_back(text.data());
    }
    // The argument list must end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = -1;
    // The p variant looks the program up in PATH. The result is itself the error number and errno
    // need not be set, hence strerror(started) below.
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        error = fmt::format(fmt::runtime(texts::ErrSpawn), texts::DiffProgram, std::strerror(started));
        return false;
    }
    int status = 0;
    // A signal handled by this process can interrupt the wait with EINTR; the child is still
    // running then, so the wait is repeated.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            error = fmt::format(fmt::runtime(texts::ErrSpawn), texts::DiffProgram, std::strerror(errno));
            return false;
        }
    }
    if (WIFSIGNALED(status)) {
        error = fmt::format(fmt::runtime(texts::ErrDiffSignal), texts::DiffProgram, WTERMSIG(status),
                            newFile.string());
        return false;
    }
    // POSIX allows a failed exec to show up as exit status 127 instead of in started; that case
    // ends here as well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = fmt::format(fmt::runtime(texts::ErrDiffStatus), texts::DiffProgram, newFile.string(),
                            WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return false;
    }
    return true;
}

bool CheckDiff(const fs::path& oldFile, const fs::path& newFile, const std::string& newHash,
               const fs::path& patchFile, const fs::path& workFolder, std::string& error) {
    const fs::path rebuilt = workFolder / texts::VerifyName;
    const std::string failure = patch::bspath(oldFile.string(), rebuilt.string(), patchFile.string());
    // The hash is taken only if the patch applied, and before the rebuilt file is removed below.
    const bool same = failure.empty() && assets::FileMd5(rebuilt.string()) == newHash;
    // With an error code, remove does not throw; a failed clean-up does not change the verdict.
    std::error_code ec;
    fs::remove(rebuilt, ec);
    if (!failure.empty()) {
        error = fmt::format(fmt::runtime(texts::ErrDiffApply), newFile.string(), failure);
    } else if (!same) {
        error = fmt::format(fmt::runtime(texts::ErrDiffResult), newFile.string());
    }
    return same;
}

} // namespace

bool WriteBinaryDiff(const fs::path& oldFile, const fs::path& newFile, const std::string& newHash,
                     const fs::path& patchFile, const fs::path& workFolder, std::string& error) {
    if (RunDiffProgram(oldFile, newFile, patchFile, error) &&
        CheckDiff(oldFile, newFile, newHash, patchFile, workFolder, error)) {
        return true;
    }
    // The program may have left part of a patch behind. A patch that was never created is no error
    // for remove, and the reason already in error is kept.
    std::error_code ec;
    fs::remove(patchFile, ec);
    return false;
}

} // namespace contentbuilder
