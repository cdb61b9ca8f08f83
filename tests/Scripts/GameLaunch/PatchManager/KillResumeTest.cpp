/*
 * Kills an update at points spread over its stages, starts it again on the same device folder and
 * requires the cache of an uninterrupted run. The update runs in a child process because SIGKILL
 * gives a process no chance to clean up. RunChild starts that child, follows the progress lines it
 * prints to a pipe and sends the signal at the chosen point. The test makes one clean reference
 * run first, then a killed and a resumed run for each point, comparing caches through CacheOf.
 */
#include "Platform/Engine/AppInfo.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "tests/Scripts/GameLaunch/PatchManager/PatchContent.h"
#include "tests/support/NginxServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace patchtest {
namespace {

// Where a run is killed: the first progress report of `phase` at or past `percent`.
struct KillPoint {
    std::string phase;
    int percent;
};

// The defaults describe a child that never started. exitCode also stays -1 when a signal ended the
// child, and finalLine keeps its newline.
struct ChildRun {
    bool killed = false;
    int exitCode = -1;
    std::string finalLine;
    // Everything the child printed, for the failure messages.
    std::string output;
};

// Starts the update child; with a kill point, SIGKILLs it once it reports that point.
ChildRun RunChild(const std::vector<std::string>& args, const KillPoint* kill) {
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // The array ends with a null pointer, as posix_spawn requires. Its pointers borrow from args,
    // which outlives the call.
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end; otherwise the read loop would never see the end of
    // the pipe and would hang after the child exits.
    close(out[1]);
    ChildRun run;
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    FILE* lines = fdopen(out[0], "r");
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, lines)) {
        std::istringstream line(buffer);
        std::string tag, phase;
        int percent = -1;
        line >> tag >> phase >> percent;
        run.output += buffer;
        if (tag == "F")
            run.finalLine = buffer;
        // With a kill point of MergeBundle 30, "P MergeBundle 34" triggers the kill and "P
        // CheckMd5 40" does not. The signal goes out once, and reading continues to the end so
        // that output already in the pipe is kept.
        if (kill && !run.killed && tag == "P" && phase == kill->phase && percent >= kill->percent) {
            ::kill(pid, SIGKILL);
            run.killed = true;
        }
    }
    std::fclose(lines);
    int status = 0;
    // Until this call an ended child remains a zombie and keeps its pid, so the kill above cannot
    // hit another process.
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    // The child may finish before the signal arrives; such a run counts as not killed.
    run.killed = run.killed && WIFSIGNALED(status);
    return run;
}

std::map<std::string, std::string> CacheOf(const fs::path& sandbox) {
    std::map<std::string, std::string> cache;
    for (auto& [path, text] : Snapshot(sandbox / kPackage))
        if (!path.starts_with(patch_texts::kUnzipFolderName))
            cache[path] = text;
    return cache;
}

TEST(KillResumeTest, KilledAnywhereTheUpdateResumesToTheSameCache) {
    testsupport::TempDir root;
    PatchContent content(root / "content", ContentOptions{24, 4 << 20});
    content.WriteVersionFile(
        VersionFile(engine::AppInfo::Current().identifier, "1.0.0", "1.0.0", kNewVersion));
    testsupport::NginxServer nginx(content.HostRoot());
    ASSERT_TRUE(nginx.IsRunning()) << nginx.GetError();
    const auto untouched = Snapshot(root / "content");

    auto argsFor = [&](const fs::path& device) {
        // Sandbox and preferences both lie below the device folder, so a second run with the same
        // arguments finds the files and the stage records of the first.
        return std::vector<std::string>{PATCH_UPDATE_CHILD,
                                        content.Builtin().string(),
                                        (device / "sandbox").string(),
                                        (device / "prefs.json").string(),
                                        nginx.Url("/version"),
                                        nginx.Url("/res")};
    };

    // The cache of an uninterrupted run.
    const fs::path reference = root / "reference";
    const ChildRun clean = RunChild(argsFor(reference), nullptr);
    ASSERT_EQ(clean.exitCode, 0) << clean.finalLine;
    ASSERT_EQ(clean.finalLine, "F UpdateComplete 2.0.0\n");
    const auto expected = CacheOf(reference / "sandbox");
    ASSERT_EQ(expected, content.ExpectedCache());

    std::vector<KillPoint> points;
    // Five stages at 0, 10 and so on up to 90 percent give 50 kill points.
    for (const char* phase : {"StartUpdateRes", "StartUnzipRes", "MergeBundle", "CheckMd5", "MoveBundle"})
        for (int percent = 0; percent < 100; percent += 10)
            points.push_back({phase, percent});

    int kills = 0;
    std::string missed;
    for (size_t i = 0; i < points.size(); ++i) {
        const KillPoint& point = points[i];
        SCOPED_TRACE(point.phase + " " + std::to_string(point.percent) + "%");
        const fs::path device = root / ("device" + std::to_string(i));
        const ChildRun first = RunChild(argsFor(device), &point);
        if (first.killed) {
            ++kills;
        } else {
            // A run that got past its point must have completed normally; it is noted for the
            // final count.
            missed += point.phase + " " + std::to_string(point.percent) + "%; ";
            ASSERT_EQ(first.exitCode, 0) << first.output;
        }
        const ChildRun second = RunChild(argsFor(device), nullptr);
        const std::string outputs = "killed run:\n" + first.output + "resumed run:\n" + second.output;
        ASSERT_EQ(second.exitCode, 0) << outputs;
        // IsUptodate is the right ending when the first run had already finished the update.
        EXPECT_TRUE(second.finalLine == "F UpdateComplete 2.0.0\n" ||
                    second.finalLine == "F IsUptodate 2.0.0\n")
            << outputs;
        EXPECT_EQ(CacheOf(device / "sandbox"), expected) << outputs;
        for (const auto& entry : fs::directory_iterator(device))
            EXPECT_TRUE(entry.path().filename() == "sandbox" || entry.path().filename() == "prefs.json")
                << entry.path();
        // Removing the device here lets the last loop demand that only the content and the
        // reference remain.
        fs::remove_all(device);
    }
    // Timing may let a child slip past a point, so up to 10 of the 50 may be missed.
    EXPECT_GE(kills, 40) << "not reached: " << missed;
    EXPECT_EQ(Snapshot(root / "content"), untouched);
    for (const auto& entry : fs::directory_iterator(root.Path()))
        EXPECT_TRUE(entry.path().filename() == "content" || entry.path().filename() == "reference")
            << entry.path();
}

} // namespace
} // namespace patchtest
