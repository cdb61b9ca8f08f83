/*
 * Runs a program as a child process under a time limit and collects its exit status and output.
 * Stdout and stderr go to a file rather than a pipe, so a child that prints a lot cannot block on
 * a full pipe while the parent only polls for its end. The file is read once the child has been
 * reaped.
 */
#include "tests/e2e/ProgramRun.h"

#include "tests/support/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingFolder, std::chrono::seconds limit) {
    ProgramRun run;
    // The output file sits beside the working folder, so the folder shows only what the program wrote.
    const std::filesystem::path outputFile = workingFolder.string() + ".out";
    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    // These pointers refer into texts, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Actions run in order, so stderr joins the file only because stdout already points there.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t child = -1;
    const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        run.output = "spawn failed";
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int waitStatus = 0;
    while (waitpid(child, &waitStatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // This blocking wait reaps the killed child, so no zombie remains.
            waitpid(child, &waitStatus, 0);
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal or the time limit leaves status at its initial value.
    if (!run.timedOut && WIFEXITED(waitStatus))
        run.status = WEXITSTATUS(waitStatus);
    run.output = testsupport::ReadFile(outputFile);
    std::error_code ec;
    std::filesystem::remove(outputFile, ec);
    return run;
}
